/*
 * Looks up one scripted lamp list by index and passes it to the sequence drawer, refusing an index
 * outside the loaded lists.
 */
#include "tutorial/settings/sequence_lamps_content.h"

#include <string>

#include "engine/container/factory.h"
#include "framework/exceptions.h"

namespace GameLogic::TutorialSystem {

const LittlePirrinGame::SequenceLamps& SequenceLampsContent::Get(int index) const {
  // With three lists, 0 to 2 pass and 3 throws; with none loaded, even 0 throws.
  if (index < 0 || index >= static_cast<int>(sequenceLamps.size())) {
    throw GameFramework::IndexOutOfRangeException("sequenceLamps has no list " + std::to_string(index));
  }
  return sequenceLamps[static_cast<std::size_t>(index)];
}

void SequenceAwardDrawerContentSelector::SetSelectSequenceLamp(int index) {
  sequenceAwardDrawer_->SetSequenceLamps(sequenceLampsContent_->Get(index));
}

ENGINE_DI_FACTORY(SequenceLampsContent)
ENGINE_DI_FACTORY(SequenceAwardDrawerContentSelector)

}  // namespace GameLogic::TutorialSystem

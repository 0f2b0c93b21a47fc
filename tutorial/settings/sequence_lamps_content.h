#pragma once
// The tutorial's scripted slot-game lamps and the selector that hands one list to the sequence drawer.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "slotgame/award/draw_award_handling.h"

namespace GameLogic::TutorialSystem {

struct SequenceLampsContent {
  std::vector<LittlePirrinGame::SequenceLamps> sequenceLamps;
  // The list at the index; outside the lists a range error.
  const LittlePirrinGame::SequenceLamps& Get(int index) const;
};
ENGINE_DI_FACTORY_DECL(SequenceLampsContent)

class SequenceAwardDrawerContentSelector {
 public:
  using Inject = Engine::DI::Deps<SequenceLampsContent, LittlePirrinGame::SequenceAwardDrawer>;
  SequenceAwardDrawerContentSelector(std::shared_ptr<SequenceLampsContent> content,
                                     std::shared_ptr<LittlePirrinGame::SequenceAwardDrawer> drawer)
      : sequenceLampsContent_(std::move(content)), sequenceAwardDrawer_(std::move(drawer)) {}
  virtual ~SequenceAwardDrawerContentSelector() = default;
  virtual void SetSelectSequenceLamp(int index);

 private:
  std::shared_ptr<SequenceLampsContent> sequenceLampsContent_;
  std::shared_ptr<LittlePirrinGame::SequenceAwardDrawer> sequenceAwardDrawer_;
};
ENGINE_DI_FACTORY_DECL(SequenceAwardDrawerContentSelector)

}  // namespace GameLogic::TutorialSystem

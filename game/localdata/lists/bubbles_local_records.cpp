/*
 * Binds the records of BubbleLocalRecords in list order, passing over those in leftOut.
 */
#include "bubbles/bubbles_record_list.h"
#include "game/localdata/local_record_binding_templates.h"

namespace GameFramework {

void BindBubbleLocalRecords(const LocalRecordBinding& binding) {
  LocalRecordDetail::BindRecords(binding, GameLogic::PetBubbleSystem::BubbleLocalRecords{});
}

}  // namespace GameFramework

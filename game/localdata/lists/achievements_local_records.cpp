/*
 * Binds the achievement records in two parts: the score list here, then the progress list through
 * its own function.
 */
#include "achievements/achievements_record_list.h"
#include "game/localdata/local_record_binding_templates.h"

namespace GameFramework {

void BindAchievementLocalRecords(const LocalRecordBinding& binding) {
  LocalRecordDetail::BindRecords(binding, GameLogic::AchievementSystem::AchievementScoreLocalRecords{});
  BindAchievementProgressLocalRecords(binding);
}

}  // namespace GameFramework

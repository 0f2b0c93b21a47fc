/*
 * Binds the progress part of the achievement records and, unless the daily record is left out, the
 * holder of the daily slots.
 */
#include "achievements/achievements_record_list.h"
#include "achievements/definitions/daily_achievement_setting.h"
#include "game/localdata/local_record_binding_templates.h"

namespace GameFramework {

// With IDailyAchievementRecordLocalTxtHolder in leftOut, DailyAchievementSettingTableHolder stays
// unbound here as well, so a class that asks for it then needs a binding from another module.
void BindAchievementProgressLocalRecords(const LocalRecordBinding& binding) {
  LocalRecordDetail::BindRecords(binding, GameLogic::AchievementSystem::AchievementProgressLocalRecords{});
  // The daily slots the daily claimed-flag readers follow.
  if (binding.leftOut.count(typeid(GameLogic::AchievementSystem::IDailyAchievementRecordLocalTxtHolder)) == 0)
    binding.kernel.Bind<GameLogic::AchievementSystem::DailyAchievementSettingTableHolder>()
        .ToSelf()
        .InSingletonScope();
}

}  // namespace GameFramework

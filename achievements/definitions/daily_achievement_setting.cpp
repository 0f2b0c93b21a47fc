/*
 * Finds a daily slot by scanning from the front and hands out a pointer into the table's own
 * vector, valid only until the next Add.
 */
#include "achievements/definitions/daily_achievement_setting.h"

#include "engine/container/factory.h"

namespace GameLogic::AchievementSystem {

DailyAchievementSetting* DailyAchievementSettingTableHolder::GetDailyAchievementSettingByRepeatID(
    int repeatId) {
  for (auto& setting : dailyAchievementSettings_)
    if (setting.repeat_id == repeatId) return &setting;
  return nullptr;
}

ENGINE_DI_FACTORY(DailyAchievementSettingTableHolder)

}  // namespace GameLogic::AchievementSystem

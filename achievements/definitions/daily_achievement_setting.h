#pragma once
// The daily achievement slots: each rotates through its list of quests, one a day.
#include <vector>

#include "achievements/definitions/achievement_types.h"
#include "engine/container/deps.h"

namespace GameLogic::AchievementSystem {

struct DailyAchievementSetting {
  int id = 0;
  int tag_id = 0;
  AchievementType quest_type = AchievementType::LampCount;
  int repeat_id = 0;
  // The quests the slot rotates through, in file order.
  std::vector<int> mount_requestIDs_;

  void AddQuestId(int questId) { mount_requestIDs_.push_back(questId); }
  int QuestCount() const { return static_cast<int>(mount_requestIDs_.size()); }
};

// The daily slots in the order their repeat ids first appear in the daily tab file.
class DailyAchievementSettingTableHolder {
 public:
  std::vector<DailyAchievementSetting> GetAchievementSettings() const { return dailyAchievementSettings_; }
  // The first slot with the repeat id, or null.
  DailyAchievementSetting* GetDailyAchievementSettingByRepeatID(int repeatId);
  void Add(DailyAchievementSetting setting) { dailyAchievementSettings_.push_back(std::move(setting)); }
  int Count() const { return static_cast<int>(dailyAchievementSettings_.size()); }

 private:
  std::vector<DailyAchievementSetting> dailyAchievementSettings_;
};
ENGINE_DI_FACTORY_DECL(DailyAchievementSettingTableHolder)

}  // namespace GameLogic::AchievementSystem

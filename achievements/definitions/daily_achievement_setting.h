#pragma once
// The daily achievement slots: each rotates through its list of quests, one a day.
#include <vector>

#include "engine/container/deps.h"

namespace GameLogic::AchievementSystem {

enum class AchievementType : int {
  LampCount = 0,
  IntimacyScore = 1,
  ConsumedTreasure = 2,
  PetInteractive = 3,
  PetLevel = 4,
  PetBubbleGame = 5,
  PetRoomLevel = 6,
  PinBallGame = 7,
};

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

#pragma once
// What every end of a feed-room game records, in order: the game's score for the check-out, one more cleared
// game of the day (saved), then the award counts and, once they are on the server, the lamp scores.
#include <functional>
#include <memory>

#include "engine/core/subscription.h"

namespace GameLogic::AchievementSystem {
class IDailyLevelClearedRecordLocalCSVHolder;
class LampScoreRecorder;
class RecordFeedAwardCountHandler;
}  // namespace GameLogic::AchievementSystem
namespace GameLogic::RewardSystem {
class BeforeStatementPetStateHolder;
}

namespace GameLogic::LittlePirrinGame {

class FeedGameRecords {
 public:
  FeedGameRecords(
      std::shared_ptr<RewardSystem::BeforeStatementPetStateHolder> beforeStatementPetStateHolder,
      std::shared_ptr<AchievementSystem::IDailyLevelClearedRecordLocalCSVHolder> dailyLevelClearedRecord,
      std::shared_ptr<AchievementSystem::RecordFeedAwardCountHandler> recordFeedAwardCountHandler,
      std::shared_ptr<AchievementSystem::LampScoreRecorder> lampScoreRecorder);

  // Starts the records of a game that scored `totalScore`; `onScoresRecorded` runs when the lamp scores are
  // on the server.
  void Record(int totalScore, std::function<void()> onScoresRecorded);

 private:
  std::shared_ptr<RewardSystem::BeforeStatementPetStateHolder> beforeStatementPetStateHolder_;
  std::shared_ptr<AchievementSystem::IDailyLevelClearedRecordLocalCSVHolder> dailyLevelClearedRecord_;
  std::shared_ptr<AchievementSystem::RecordFeedAwardCountHandler> recordFeedAwardCountHandler_;
  std::shared_ptr<AchievementSystem::LampScoreRecorder> lampScoreRecorder_;
  std::function<void()> onScoresRecorded_;
  Engine::Subscription countEndSubscription_;
  Engine::Subscription scoreEndSubscription_;
};

}  // namespace GameLogic::LittlePirrinGame

#include "slotgame/shell/feed_game_records.h"

#include <utility>

#include "achievements/localdata/daily_level_cleared_record.h"
#include "achievements/records/lamp_recorders.h"
#include "rewards/before_statement_pet_state_holder.h"

namespace GameLogic::LittlePirrinGame {

namespace {
// The slot game's cleared games are counted under level 0.
constexpr int kClearedLevel = 0;
}  // namespace

FeedGameRecords::FeedGameRecords(
    std::shared_ptr<RewardSystem::BeforeStatementPetStateHolder> beforeStatementPetStateHolder,
    std::shared_ptr<AchievementSystem::IDailyLevelClearedRecordLocalCSVHolder> dailyLevelClearedRecord,
    std::shared_ptr<AchievementSystem::RecordFeedAwardCountHandler> recordFeedAwardCountHandler,
    std::shared_ptr<AchievementSystem::LampScoreRecorder> lampScoreRecorder)
    : beforeStatementPetStateHolder_(std::move(beforeStatementPetStateHolder)),
      dailyLevelClearedRecord_(std::move(dailyLevelClearedRecord)),
      recordFeedAwardCountHandler_(std::move(recordFeedAwardCountHandler)),
      lampScoreRecorder_(std::move(lampScoreRecorder)) {}

void FeedGameRecords::Record(int totalScore, std::function<void()> onScoresRecorded) {
  onScoresRecorded_ = std::move(onScoresRecorded);
  beforeStatementPetStateHolder_->SetIncreasePetIntimacy(totalScore);
  dailyLevelClearedRecord_->IncreaseClearedCountOfLevel(kClearedLevel, 1);
  dailyLevelClearedRecord_->Save();
  countEndSubscription_ = recordFeedAwardCountHandler_->RegisterOnRecordEnd([this] {
    // Registered only now: the lamp scores' end has one listener, which a later registration replaces.
    scoreEndSubscription_ = lampScoreRecorder_->RegisterOnRecordEndEvent([this] {
      // Taken out first: what it runs may start the next game's records.
      std::function<void()> done = std::move(onScoresRecorded_);
      onScoresRecorded_ = nullptr;
      if (done) done();
    });
    lampScoreRecorder_->RecordToServer();
  });
  recordFeedAwardCountHandler_->Request();
}

}  // namespace GameLogic::LittlePirrinGame

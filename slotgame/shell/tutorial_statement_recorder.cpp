#include "slotgame/shell/tutorial_statement_recorder.h"

#include "achievements/localdata/daily_level_cleared_record.h"
#include "achievements/records/lamp_recorders.h"
#include "engine/container/factory.h"
#include "petroom/intimacy/pet_room_info_conditional_command_trigger.h"
#include "rewards/before_statement_pet_state_holder.h"
#include "rewards/treasure/treasure_box_check_out.h"

namespace GameLogic::LittlePirrinGame {

namespace {
// The slot game's cleared games are counted under level 0.
constexpr int kClearedLevel = 0;
}  // namespace

TutorialStatementRecorder::TutorialStatementRecorder(
    std::shared_ptr<AchievementSystem::FeedAwardScoreRecorder> feedAwardScoreRecorder,
    std::shared_ptr<RewardSystem::BeforeStatementPetStateHolder> beforeStatementPetStateHolder,
    std::shared_ptr<AchievementSystem::IDailyLevelClearedRecordLocalCSVHolder> dailyLevelClearedRecord,
    std::shared_ptr<AchievementSystem::RecordFeedAwardCountHandler> recordFeedAwardCountHandler,
    std::shared_ptr<AchievementSystem::LampScoreRecorder> lampScoreRecorder,
    std::shared_ptr<PetRoomSystem::PetRoomInfoConditionalCommandTrigger> petRoomInfoTrigger,
    std::shared_ptr<RewardSystem::StatementPresenter> statementPresenter)
    : feedAwardScoreRecorder_(std::move(feedAwardScoreRecorder)),
      beforeStatementPetStateHolder_(std::move(beforeStatementPetStateHolder)),
      dailyLevelClearedRecord_(std::move(dailyLevelClearedRecord)),
      recordFeedAwardCountHandler_(std::move(recordFeedAwardCountHandler)),
      lampScoreRecorder_(std::move(lampScoreRecorder)),
      petRoomInfoTrigger_(std::move(petRoomInfoTrigger)),
      statementPresenter_(std::move(statementPresenter)) {}

void TutorialStatementRecorder::RecordStatement() {
  if (recording_) return;
  recording_ = true;
  RecordBeforeStatementScore_();
  dailyLevelClearedRecord_->IncreaseClearedCountOfLevel(kClearedLevel, 1);
  dailyLevelClearedRecord_->Save();
  countEndSubscription_ =
      recordFeedAwardCountHandler_->RegisterOnRecordEnd([this] { OnAwardCountRecorded_(); });
  scoreEndSubscription_ = lampScoreRecorder_->RegisterOnRecordEndEvent([this] { OnAwardScoreRecorded_(); });
  recordFeedAwardCountHandler_->Request();
}

void TutorialStatementRecorder::RecordBeforeStatementScore_() {
  beforeStatementPetStateHolder_->SetIncreasePetIntimacy(feedAwardScoreRecorder_->GetTotalAwardScore());
}

void TutorialStatementRecorder::OnAwardCountRecorded_() { lampScoreRecorder_->RecordToServer(); }

void TutorialStatementRecorder::OnAwardScoreRecorded_() {
  recording_ = false;
  petRoomInfoTrigger_->Request();
  statementPresenter_->OpenAndPlayLuckDraw();
}

ENGINE_DI_FACTORY(TutorialStatementRecorder)

}  // namespace GameLogic::LittlePirrinGame

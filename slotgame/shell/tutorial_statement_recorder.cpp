/*
 * Ends the tutorial's game by recording its score and opening the check-out once the records
 * report back. RecordStatement starts the chain and OnAwardScoreRecorded_ finishes it, with the
 * busy flag raised in between.
 */
#include "slotgame/shell/tutorial_statement_recorder.h"

#include "achievements/localdata/daily_level_cleared_record.h"
#include "achievements/records/lamp_recorders.h"
#include "engine/container/factory.h"
#include "petroom/intimacy/pet_room_info_conditional_command_trigger.h"
#include "rewards/before_statement_pet_state_holder.h"
#include "rewards/treasure/treasure_box_check_out.h"

namespace GameLogic::LittlePirrinGame {

// Four of the dependencies are moved on into records_; the other three are kept for the start and
// the end of the chain.
TutorialStatementRecorder::TutorialStatementRecorder(
    std::shared_ptr<AchievementSystem::FeedAwardScoreRecorder> feedAwardScoreRecorder,
    std::shared_ptr<RewardSystem::BeforeStatementPetStateHolder> beforeStatementPetStateHolder,
    std::shared_ptr<AchievementSystem::IDailyLevelClearedRecordLocalCSVHolder> dailyLevelClearedRecord,
    std::shared_ptr<AchievementSystem::RecordFeedAwardCountHandler> recordFeedAwardCountHandler,
    std::shared_ptr<AchievementSystem::LampScoreRecorder> lampScoreRecorder,
    std::shared_ptr<PetRoomSystem::PetRoomInfoConditionalCommandTrigger> petRoomInfoTrigger,
    std::shared_ptr<RewardSystem::StatementPresenter> statementPresenter)
    : feedAwardScoreRecorder_(std::move(feedAwardScoreRecorder)),
      petRoomInfoTrigger_(std::move(petRoomInfoTrigger)),
      statementPresenter_(std::move(statementPresenter)),
      records_(std::move(beforeStatementPetStateHolder), std::move(dailyLevelClearedRecord),
               std::move(recordFeedAwardCountHandler), std::move(lampScoreRecorder)) {}

void TutorialStatementRecorder::RecordStatement() {
  if (recording_) return;
  // Raised before Record, because a callback that ran inside that call would otherwise clear the
  // flag too early and leave it stuck at true.
  recording_ = true;
  records_.Record(feedAwardScoreRecorder_->GetTotalAwardScore(), [this] { OnAwardScoreRecorded_(); });
}

void TutorialStatementRecorder::OnAwardScoreRecorded_() {
  // Lowered first, so the recorder can take a new game from here on. The request that follows is
  // not waited for before the check-out opens.
  recording_ = false;
  petRoomInfoTrigger_->Request();
  statementPresenter_->OpenAndPlayLuckDraw();
}

ENGINE_DI_FACTORY(TutorialStatementRecorder)

}  // namespace GameLogic::LittlePirrinGame

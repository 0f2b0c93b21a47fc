/*
 * Runs the end of a slot game from its dialogs to the handed-on result. Each dialog's leaving
 * answer goes to RecordStatement_, which freezes the score, starts the records and sends the
 * result. OnAwardScoreRecorded_ is the callback given to those records; it hides the game, reports
 * analytics and raises the record-end event. The recording flag spans the two halves, and the
 * frozen total carries the score from the first to the second.
 */
#include "slotgame/shell/little_pirrin_game_leave_game_facade.h"

#include "achievements/localdata/daily_level_cleared_record.h"
#include "achievements/records/lamp_recorders.h"
#include "engine/container/factory.h"
#include "network/analytics/record_senders.h"
#include "pinball/continue_game_dialog.h"
#include "rewards/before_statement_pet_state_holder.h"
#include "slotgame/betting/bet_presenters.h"
#include "slotgame/credit/little_pirrin_game_credit.h"
#include "slotgame/game/leave_game.h"
#include "slotgame/game/little_pirrin_game_object.h"
#include "slotgame/shell/little_game_dialogs.h"
#include "slotgame/shell/little_pirrin_game_result.h"
#include "slotgame/shell/send_little_pirrin_game_result_handler.h"
#include "ui/tips/tip_presenters.h"

namespace GameLogic::LittlePirrinGame {

// Parameters follow the order of the Inject list in the header. Four of them (pet state, daily
// record, award count, lamp score) are not kept as members here but move into records_, which does
// the recording with them.
LittlePirrinGameLeaveGameFacade::LittlePirrinGameLeaveGameFacade(
    std::shared_ptr<AchievementSystem::FeedAwardScoreRecorder> feedAwardScoreRecorder,
    std::shared_ptr<GameNetwork::ILittleGameRecordSender> littleGameRecordSender,
    std::shared_ptr<SendLittlePirrinGameResultHandler> sendLittlePirrinGameResultHandler,
    std::shared_ptr<RewardSystem::BeforeStatementPetStateHolder> beforeStatementPetStateHolder,
    std::shared_ptr<AchievementSystem::IDailyLevelClearedRecordLocalCSVHolder> dailyLevelClearedRecord,
    std::shared_ptr<AchievementSystem::RecordFeedAwardCountHandler> recordFeedAwardCountHandler,
    std::shared_ptr<AchievementSystem::LampScoreRecorder> lampScoreRecorder,
    std::shared_ptr<GameUI::LeaveGameDialogPresenter> leaveGameDialogPresenter,
    std::shared_ptr<GameSystem::MandatoryEndDialogPresenter> mandatoryEndDialogPresenter,
    std::shared_ptr<PinBall::ContinueGameDialogPresenter> continueGameDialogPresenter,
    std::shared_ptr<BetRatioPresenter> betRatioPresenter,
    std::shared_ptr<LittlePirrinGameCreditPresenter> littlePirrinGameCreditPresenter,
    std::shared_ptr<LittlePirrinGameObjectPresenter> littlePirrinGameObjectPresenter,
    std::shared_ptr<ResetLittlePirrinGameFacade> resetLittlePirrinGameFacade)
    : feedAwardScoreRecorder_(std::move(feedAwardScoreRecorder)),
      littleGameRecordSender_(std::move(littleGameRecordSender)),
      sendLittlePirrinGameResultHandler_(std::move(sendLittlePirrinGameResultHandler)),
      leaveGameDialogPresenter_(std::move(leaveGameDialogPresenter)),
      mandatoryEndDialogPresenter_(std::move(mandatoryEndDialogPresenter)),
      continueGameDialogPresenter_(std::move(continueGameDialogPresenter)),
      betRatioPresenter_(std::move(betRatioPresenter)),
      littlePirrinGameCreditPresenter_(std::move(littlePirrinGameCreditPresenter)),
      littlePirrinGameObjectPresenter_(std::move(littlePirrinGameObjectPresenter)),
      resetLittlePirrinGameFacade_(std::move(resetLittlePirrinGameFacade)),
      records_(std::move(beforeStatementPetStateHolder), std::move(dailyLevelClearedRecord),
               std::move(recordFeedAwardCountHandler), std::move(lampScoreRecorder)) {}

// Both handlers are registered again on each opening, and their subscriptions overwrite those of
// the opening before. Answering no only hides the dialog, so the game goes on untouched.
void LittlePirrinGameLeaveGameFacade::ShowExitGameTip() {
  yesSubscription_ = leaveGameDialogPresenter_->RegisterOnPressYesButtonEvent([this] {
    // If a recording is already under way, this call returns at once and the press merely hides
    // the dialog.
    RecordStatement_();
    leaveGameDialogPresenter_->Hide();
  });
  noSubscription_ =
      leaveGameDialogPresenter_->RegisterOnPressNoButtonEvent([this] { leaveGameDialogPresenter_->Hide(); });
  // Read at each opening and set before Show, so the dialog appears with the current total and not
  // that of an earlier opening.
  leaveGameDialogPresenter_->SetHeartNumber(feedAwardScoreRecorder_->GetTotalAwardScore());
  leaveGameDialogPresenter_->Show();
}

void LittlePirrinGameLeaveGameFacade::ShowContinueGameDialog() {
  // Buying coins neither records nor hides anything here: the request goes to the registered
  // listener, and the question stays until CloseContinueGameDialog is called after a purchase.
  continueGameDialogPresenter_->RegisterOnPressAddCreditButtonEvent(
      [this] { playerWantAddCreditToContinue_(); });
  continueGameDialogPresenter_->RegisterOnPressLeaveButtonEvent([this] {
    RecordStatement_();
    continueGameDialogPresenter_->Hide();
  });
  // Comes last so that both buttons have their handlers before the delayed dialog can appear.
  continueGameDialogPresenter_->DelayShowContinueGameDialog();
}

void LittlePirrinGameLeaveGameFacade::ShowMandatoryEndDialog() {
  // The only answer is to confirm, so this ending cannot be declined. The view keeps one handler,
  // so registering on each opening replaces the former one.
  mandatoryEndDialogPresenter_->RegisterClickConfirmButton([this] {
    RecordStatement_();
    mandatoryEndDialogPresenter_->CloseMandatoryEndDialog();
  });
  mandatoryEndDialogPresenter_->OpenMandatoryEndDialog();
}

void LittlePirrinGameLeaveGameFacade::CloseContinueGameDialog() { continueGameDialogPresenter_->Hide(); }

void LittlePirrinGameLeaveGameFacade::RecordStatement_() {
  if (recording_) return;
  recording_ = true;
  // Copied once because the answers arrive later: the records, the sent result, analytics and the
  // final event then all carry the same score. With a total of 1200 here, each of them gets 1200,
  // whatever the recorder holds by then.
  recordingTotal_ = feedAwardScoreRecorder_->GetTotalAwardScore();
  records_.Record(recordingTotal_, [this] { OnAwardScoreRecorded_(); });
  sendLittlePirrinGameResultHandler_->SendLittlePirrinGameResult(recordingTotal_);
}

void LittlePirrinGameLeaveGameFacade::OnAwardScoreRecorded_() {
  // Cleared before the event below, so IsRecording() is already false when the listener runs and a
  // next game can be recorded.
  recording_ = false;
  littlePirrinGameObjectPresenter_->HideLittlePirrinGameObject();
  // Read once, so analytics and the result report the same spent coins.
  const int spent = littlePirrinGameCreditPresenter_->GetSpendCredits();
  // The values after the game type are all floats, so a swapped pair would still compile; keep the
  // order bet ratio, spent, remaining credits, score. A float holds every whole number exactly
  // only up to 16,777,216, while the result below keeps the ints.
  littleGameRecordSender_->SendGameResultRecord(
      GameNetwork::LittleGameRecordGameType::LittlePirrin,
      static_cast<float>(betRatioPresenter_->GetBetRatio()), static_cast<float>(spent),
      static_cast<float>(littlePirrinGameCreditPresenter_->GetCurrentCredits()),
      static_cast<float>(recordingTotal_));
  // Announced before the event, because the event's listener may act on the ended game straight
  // away.
  resetLittlePirrinGameFacade_->ExpectExitFlow();
  onRecordEndEvent_(LittlePirrinGameResult{recordingTotal_, spent});
}

ENGINE_DI_FACTORY(LittlePirrinGameLeaveGameFacade)

}  // namespace GameLogic::LittlePirrinGame

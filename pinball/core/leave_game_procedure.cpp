/*
 * Routes the frame's buttons and the dialogs' answers to leaving, staying or buying credit, and
 * decides when the continue question appears. StartCheckExitGame raises a flag that OnUpdate tests
 * each frame; once the lucky game and the rainbow shoot are both over, the question is scheduled
 * on the event invoker. Initialize has to run for each game, as it clears that pending state and
 * connects the dialog handlers.
 */
#include "pinball/core/leave_game_procedure.h"

#include "engine/container/factory.h"
#include "engine/core/console.h"
#include "framework/timer/time_event.h"
#include "pinball/continue_game_dialog.h"
#include "pinball/core/credit.h"
#include "pinball/core/pin_ball_game_manual.h"
#include "pinball/core/player_control.h"
#include "pinball/core/score.h"
#include "pinball/luckygame/lucky_game.h"
#include "pinball/luckygame/rainbow_shoot.h"
#include "ui/tips/tip_presenters.h"

namespace GameLogic::PinBall {

using GameFramework::Timer::Action;

LeaveGameProcedure::LeaveGameProcedure(
    std::shared_ptr<LuckyGameProcedure> luckyGameProcedure,
    std::shared_ptr<RainbowShootProcedure> rainbowShootProcedure,
    std::shared_ptr<ContinueGameDialogPresenter> continueGameDialogPresenter,
    std::shared_ptr<GameUI::LeaveGameDialogPresenter> leaveGameDialogPresenter,
    std::shared_ptr<FrameView> frameView, std::shared_ptr<ScorePresenter> scorePresenter,
    std::shared_ptr<ICreditStoreProcedure> creditStoreProcedure,
    std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker,
    std::shared_ptr<PinBallGameManualPresenter> manualPresenter, std::shared_ptr<Engine::Console> console)
    : luckyGameProcedure_(std::move(luckyGameProcedure)),
      rainbowShootProcedure_(std::move(rainbowShootProcedure)),
      continueGameDialogPresenter_(std::move(continueGameDialogPresenter)),
      leaveGameDialogPresenter_(std::move(leaveGameDialogPresenter)),
      frameView_(std::move(frameView)),
      scorePresenter_(std::move(scorePresenter)),
      creditStoreProcedure_(std::move(creditStoreProcedure)),
      eventInvoker_(std::move(eventInvoker)),
      manualPresenter_(std::move(manualPresenter)),
      console_(std::move(console)) {
  // The frame's buttons are connected once for the life of this object, unlike the dialog
  // handlers, which Initialize registers again for each game.
  leavePressed_ = frameView_->RegisterOnPressLeaveGameEvent([this] { ShowLeaveGameDialog_(); });
  manualPressed_ = frameView_->RegisterOnPressManualEvent([this] { ShowManualView_(); });
}

void LeaveGameProcedure::Initialize() {
  HideAllDialog();
  // A question left over from the last game must not open in this one, nor in the room after it.
  checkingExitGame_ = false;
  // Clearing the flag isn't enough: a question already scheduled has lowered the flag and waits in
  // the invoker.
  eventInvoker_->CancelAllInvoke();
  continueGameDialogPresenter_->RegisterOnPressLeaveButtonEvent([this] { OnLeaveGame_(); });
  continueGameDialogPresenter_->RegisterOnPressAddCreditButtonEvent([this] { OnAddCredit_(); });
  yesPressed_ = leaveGameDialogPresenter_->RegisterOnPressYesButtonEvent([this] { OnLeaveGame_(); });
  noPressed_ = leaveGameDialogPresenter_->RegisterOnPressNoButtonEvent([this] { StayInGame_(); });
  creditStoreProcedure_->RegisterPurchaseCreditEvent([this] { PurchaseCreditEvent_(); });
}

void LeaveGameProcedure::OnUpdate(float deltaTime) {
  // The invoker advances before the check, so a question scheduled in this frame doesn't have this
  // frame's time taken off its 1.5 seconds.
  AddDeltaTimes_(deltaTime);
  CheckForExitGame_();
}

void LeaveGameProcedure::AddDeltaTimes_(float deltaTime) { eventInvoker_->OnUpdate(deltaTime); }

void LeaveGameProcedure::CheckForExitGame_() {
  if (!checkingExitGame_ || !luckyGameProcedure_->IsLuckyGameRunOver() || rainbowShootProcedure_->IsRunning())
    return;
  // Lowered before scheduling, so one StartCheckExitGame leads to one question and not to another
  // each frame.
  checkingExitGame_ = false;
  eventInvoker_->Invoke(Action::Of<&LeaveGameProcedure::ShowContinueGameDialog_>(this),
                        delayShowingContinueGameDialogTime_);
}

void LeaveGameProcedure::ShowContinueGameDialog_() {
  continueGameDialogPresenter_->DelayShowContinueGameDialog();
}

void LeaveGameProcedure::ShowLeaveGameDialog() {
  // The score is read at each opening, so the dialog shows the value of that moment and doesn't
  // follow later changes.
  leaveGameDialogPresenter_->SetHeartNumber(scorePresenter_->GetScore());
  leaveGameDialogPresenter_->Show();
}

void LeaveGameProcedure::HideAllDialog() {
  continueGameDialogPresenter_->Hide();
  leaveGameDialogPresenter_->Hide();
}

// The frame button's path: a press during the rainbow shoot is dropped, not kept for later.
void LeaveGameProcedure::ShowLeaveGameDialog_() {
  if (rainbowShootProcedure_->IsRunning()) return;
  ShowLeaveGameDialog();
}

void LeaveGameProcedure::ShowManualView_() { manualPresenter_->Show(); }

// Both dialogs lead here, so both are hidden, and before the listener runs, which therefore finds
// them closed.
void LeaveGameProcedure::OnLeaveGame_() {
  HideAllDialog();
  onLeaveGame_.Invoke();
}

// Only the leave question closes; an exit check or a scheduled continue question carries on.
void LeaveGameProcedure::StayInGame_() {
  console_->Log("StayInGame_");
  leaveGameDialogPresenter_->Hide();
}

// The continue question isn't hidden here. It goes when a purchase is reported, so opening the
// store without buying leaves the question in place.
void LeaveGameProcedure::OnAddCredit_() { creditStoreProcedure_->ShowStore(); }

void LeaveGameProcedure::PurchaseCreditEvent_() { continueGameDialogPresenter_->Hide(); }

ENGINE_DI_FACTORY(LeaveGameProcedure)

}  // namespace GameLogic::PinBall

/*
 * Walks the player through a guided pin-ball visit, from the select-game panel into the game and
 * out again through the result statement. Each step acts when its touch arrives: it drives the
 * shared facades, closes its guides, then ends at once or after a delay on the step's timer. The
 * play step is the exception, looping between waiting, shooting and polling until its shot count
 * reaches the configured number. The confirm step hands the finished game's result to the
 * statement facade, which the result step then leaves.
 */
#include "tutorial/steps/pin_ball_steps.h"

#include "ads/addition_number_effect_handler.h"
#include "engine/container/factory.h"
#include "engine/core/random.h"
#include "framework/application/time_scale.h"
#include "framework/timer/action.h"
#include "network/account/account_info.h"
#include "petroom/holders/pet_room_ui_switcher.h"
#include "petroom/holders/touch_screen_switcher.h"
#include "petslots/gateway/select_game_facade.h"
#include "petslots/statement/game_result_statement_facade.h"
#include "petslots/switch_room_facade.h"
#include "pinball/game_result.h"
#include "pinball/pin_ball_game_facade.h"
#include "tutorial/tutorial_pin_ball_game_setting.h"
#include "tutorial/tutorial_room_setters.h"

namespace GameLogic::TutorialSystem {

// Replaces the base sequence, so BeforeShow_ is not called for this step. The guides are up and
// the touch is registered before the room's interface is opened.
void ClickSelectGameButtonStep::Active() {
  ShowAndWait_();
  petRoomUISwitcher_->OpenPetRoomUI();
}

void ClickSelectGameButtonStep::OnPress_() {
  selectGameFacade_->Show();
  Close_();
  EndAfter_(1.2f);
}

void EnterPinBallGameStep::OnPress_() {
  selectGameFacade_->Hide();
  Close_();
  // The panel is hidden and the guides are closed before the room changes, and the game is started
  // only once the room call has returned.
  switchRoomFacade_->EnterPinBallRoom();
  pinBallGameFacade_->StartGameWithTutorial();
  EndAfter_(1.5f);
}

PlayPinBallGameStep::PlayPinBallGameStep(std::shared_ptr<TeachingElementDisplayHandler> displayHandler,
                                         std::shared_ptr<TouchUIPresenter> touchUIPresenter,
                                         std::shared_ptr<PinBall::PinBallGameFacade> pinBallGameFacade,
                                         std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker,
                                         std::shared_ptr<TutorialPinBallGameSetting> setting,
                                         std::shared_ptr<AdsSystem::AdditionNumberEffectHandler> countUp,
                                         std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
                                         std::shared_ptr<Engine::Random> random)
    : TimedPressTeachingStep(Press::Touch, std::move(displayHandler), std::move(touchUIPresenter), nullptr,
                             std::move(eventInvoker)),
      pinBallGameFacade_(std::move(pinBallGameFacade)),
      tutorialPinBallGameSetting_(std::move(setting)),
      additionNumberEffectHandler_(std::move(countUp)),
      accountInfo_(std::move(accountInfo)),
      random_(std::move(random)) {}

void PlayPinBallGameStep::Active() {
  // Zeroed here as well as in the declaration, so a repeated activation of the same object counts
  // its shots from none.
  shootTimes_ = 0;
  // Registered before the effect starts, so that the effect's first number can already reach the
  // credit. The lambda holds its own shared pointer to the facade and does not depend on this
  // step.
  additionNumberEffectHandler_->RegisterOnNumberAddition(
      [facade = pinBallGameFacade_](int credit) { facade->SetPlayerCredit(credit); });
  const float duration = random_->Range(kMinCountUpDuration, kMaxCountUpDuration);
  // The touch is registered only from the completion callback, so this step takes no shot while
  // the coins are still counting up.
  additionNumberEffectHandler_->PlayAdditionEffect(accountInfo_->CurrentCredits,
                                                   tutorialPinBallGameSetting_->SendGameCreditAmount,
                                                   duration, 0, [this] { WaitForShot_(); });
}

void PlayPinBallGameStep::WaitForShot_() {
  ShowAndWait_();
  pinBallGameFacade_->PlayShootButtonAnim();
}

void PlayPinBallGameStep::OnPress_() {
  // A ball still in play: the press waits for the next one.
  if (!pinBallGameFacade_->IsReadyToShoot()) return;
  pinBallGameFacade_->StopShootButtonAnim();
  pinBallGameFacade_->ShotBall();
  // Counted when the ball is shot, not when it returns, so PollReady_ compares a total that
  // already includes the ball it was waiting for.
  ++shootTimes_;
  Close_();
  // Only an accepted shot starts the polling; a press refused above leaves the guides, the
  // animation and the count as they were.
  eventInvoker_->Invoke(GameFramework::Timer::Action::Of<&PlayPinBallGameStep::PollReady_>(this),
                        kReadyPollPeriod);
}

// Reschedules itself until the game is ready again. A ball that returns 1.2 seconds after the shot
// is missed by the checks at 0.5 and 1.0 seconds and noticed at about 1.5.
void PlayPinBallGameStep::PollReady_() {
  if (!pinBallGameFacade_->IsReadyToShoot()) {
    eventInvoker_->Invoke(GameFramework::Timer::Action::Of<&PlayPinBallGameStep::PollReady_>(this),
                          kReadyPollPeriod);
    return;
  }
  // With GameRound at 3, the totals 1 and 2 lead back to WaitForShot_ and the total 3 ends the
  // step. The test is for equality and first runs at 1, so GameRound has to be at least 1.
  if (shootTimes_ == tutorialPinBallGameSetting_->GameRound)
    End_();
  else
    WaitForShot_();
}

void PressExistPinBallGameButtonStep::OnPress_() {
  pinBallGameFacade_->ShowLeaveGameDialog();
  timeScaleConsole_->StartTime();
  Close_();
  EndAfter_(1.0f);
}

void PressExitPinBallGameConfirmButtonStep::OnPress_() {
  pinBallGameFacade_->HideAllDialog();
  // Leaving the game is what yields the result, and it must be stored in the statement before
  // ExecuteTutorialResult plays it.
  gameResultStatementFacade_->SetGameResult(pinBallGameFacade_->LeaveGameWithTutorial());
  gameResultStatementFacade_->ExecuteTutorialResult();
  Close_();
  EndAfter_(kStatementDuration);
}

void PressExitPinBallGameResultButtonStep::OnPress_() {
  gameResultStatementFacade_->LeaveGameResultWithTutorial();
  // Touch is closed before End_, so it is already off when whatever follows this step begins.
  touchScreenSwitcher_->CloseTouch();
  Close_();
  End_();
}

ENGINE_DI_FACTORY(ClickSelectGameButtonStep)
ENGINE_DI_FACTORY(EnterPinBallGameStep)
ENGINE_DI_FACTORY(PlayPinBallGameStep)
ENGINE_DI_FACTORY(PressExistPinBallGameButtonStep)
ENGINE_DI_FACTORY(PressExitPinBallGameConfirmButtonStep)
ENGINE_DI_FACTORY(PressExitPinBallGameResultButtonStep)

}  // namespace GameLogic::TutorialSystem

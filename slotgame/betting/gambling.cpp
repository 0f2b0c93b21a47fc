/*
 * Runs the slot panel's button flows, auto play and the common lock on the controls.
 * GamblingFacade turns each player action into a fixed series of calls on presenters and handlers.
 * AutoPlayPresenter combines its view, two flags in AutoPlayModel and a timer, and asks for a draw
 * by raising startDrawWheelAwardEvent_, so a draw needs a listener registered there. The flags are
 * separate: one says the player wants auto play, the other that a draw is running or scheduled.
 */
#include "slotgame/betting/gambling.h"

#include "engine/container/factory.h"
#include "framework/timer/time_event.h"
#include "shop/items_status_handler.h"
#include "slotgame/award/auto_play.h"
#include "slotgame/award/auto_play_model.h"
#include "slotgame/award/bet_amounts.h"
#include "slotgame/award/draw_award_handling.h"
#include "slotgame/betting/bet_controls.h"
#include "slotgame/credit/little_pirrin_game_credit.h"
#include "slotgame/shell/leave_little_pirrin_game_button.h"

namespace GameLogic::LittlePirrinGame {

// The timer action is bound once to this presenter's address and reused for every delay, so the
// presenter must outlive any call still scheduled.
AutoPlayPresenter::AutoPlayPresenter(
    std::shared_ptr<IAutoPlayView> view, std::shared_ptr<AutoPlayModel> model,
    std::shared_ptr<GameFramework::Timer::EventInvoker> startDrawAwardInvoker)
    : autoPlayView_(std::move(view)),
      autoPlayModel_(std::move(model)),
      startDrawAwardInvoker_(std::move(startDrawAwardInvoker)),
      startDrawWheelAward_(GameFramework::Timer::Action::Of<&AutoPlayPresenter::StartDrawWheelAward_>(this)) {
}

Engine::Subscription AutoPlayPresenter::RegisterOnClickAutoPlayButtonEvent(std::function<void()> action) {
  return autoPlayView_->RegisterOnClickAutoPlayButtonEvent(std::move(action));
}

Engine::Subscription AutoPlayPresenter::RegisterOnClickCancelButtonEvent(std::function<void()> action) {
  return autoPlayView_->RegisterOnClickCancelButton(std::move(action));
}

Engine::Subscription AutoPlayPresenter::RegisterOnBetNumberEmptyEvent(std::function<void()> action) {
  return autoPlayModel_->RegisterOnBetNumberEmptyEvent(std::move(action));
}

Engine::Subscription AutoPlayPresenter::RegisterOnOwnedCreditSmallerThenBetCreditEvent(
    std::function<void()> action) {
  return autoPlayModel_->RegisterOnOwnedCreditSmallerThenBetCreditEvent(std::move(action));
}

void AutoPlayPresenter::InvokeBetNumberEmptyEvent() const { autoPlayModel_->InvokeBetNumberEmptyEvent(); }

void AutoPlayPresenter::InvokeOwnedCreditSmallerThenBetCredit() const {
  autoPlayModel_->InvokeOwnedCreditSmallerThenBetCredit();
}

// Only switches state, look and sound; the draw itself has to be requested separately, through
// StartDrawWheelAwardWithCheck or ContinueAutoPlay.
void AutoPlayPresenter::PreparePlayActivation() {
  autoPlayModel_->SetPlayerSpecifiedState(true);
  autoPlayView_->SetStartAutoPlayButtons();
  autoPlayView_->PlayOnClickButtonSound();
}

// Guards against a second draw on top of a running one. The timer's path, StartDrawWheelAward_,
// skips this test on purpose of order: ContinueAutoPlay has already raised the flag, so a check
// there would block the very draw it scheduled.
void AutoPlayPresenter::StartDrawWheelAwardWithCheck() {
  if (!autoPlayModel_->IsGameRunning()) startDrawWheelAwardEvent_();
}

// Tells whether auto play is wanted, not whether a draw is under way: after StopAutoPlay in the
// middle of a draw this is false while the running flag is still set.
bool AutoPlayPresenter::IsAutoPlayActive() const { return autoPlayModel_->GetPlayerSpecifiedState(); }

void AutoPlayPresenter::ContinueAutoPlay() {
  startDrawAwardInvoker_->Invoke(startDrawWheelAward_, kContinueDelaySeconds);
  // Closes the gap before the timer fires: a checked start 0.05 s from now is refused, and the
  // scheduled draw still comes at 0.1 s. No method here lowers the flag by itself, so it must be
  // cleared through SetGameIsRunningFlag(false) once the draw is over.
  autoPlayModel_->SetGameIsRunningFlag(true);
}

void AutoPlayPresenter::StopAutoPlay() {
  autoPlayModel_->SetPlayerSpecifiedState(false);
  autoPlayView_->InitializeAutoPlayButton();
}

void AutoPlayPresenter::SetGameIsRunningFlag(bool running) { autoPlayModel_->SetGameIsRunningFlag(running); }

// The delay advances only by the dt passed in here; without these calls a scheduled draw never
// starts.
void AutoPlayPresenter::OnUpdate(float dt) { startDrawAwardInvoker_->OnUpdate(dt); }

// The parameters follow the order of the Inject list in the class; change both together.
GamblingFacade::GamblingFacade(std::shared_ptr<GamblingStartPresenter> gamblingStartPresenter,
                               std::shared_ptr<IncreaseAllPresenter> increaseAllPresenter,
                               std::shared_ptr<DrawAwardHandler> drawAwardHandler,
                               std::shared_ptr<AutoPlayPresenter> autoPlayPresenter,
                               std::shared_ptr<ResetAllPresenter> resetAllPresenter,
                               std::shared_ptr<BlockadeStartPresenter> blockadeStartPresenter,
                               std::shared_ptr<BetAmountHandler> betAmountHandler,
                               std::shared_ptr<CreditNotEnoughPresenter> creditNotEnoughPresenter,
                               std::shared_ptr<AutoPlayHandler> autoPlayHandler)
    : gamblingStartPresenter_(std::move(gamblingStartPresenter)),
      increaseAllPresenter_(std::move(increaseAllPresenter)),
      drawAwardHandler_(std::move(drawAwardHandler)),
      autoPlayPresenter_(std::move(autoPlayPresenter)),
      resetAllPresenter_(std::move(resetAllPresenter)),
      blockadeStartPresenter_(std::move(blockadeStartPresenter)),
      betAmountHandler_(std::move(betAmountHandler)),
      creditNotEnoughPresenter_(std::move(creditNotEnoughPresenter)),
      autoPlayHandler_(std::move(autoPlayHandler)) {}

// Must come before new handlers are registered, or it would remove them as well. The blocked start
// button and the single-bet buttons are not cleared here.
void GamblingFacade::SetUp() {
  gamblingStartPresenter_->ClearButtonsAction();
  increaseAllPresenter_->ClearButtonsAction();
  autoPlayPresenter_->ClearButtonsAction();
  resetAllPresenter_->ClearButtonsAction();
}

void GamblingFacade::InitializeGamblingButtons() {
  autoPlayPresenter_->StopAutoPlay();
  gamblingStartPresenter_->Show();
}

// The press is heard even when the draw is refused. A negative credit ends in CreditNoEnoughEvent,
// which also clears the bets, and the early return keeps the draw from starting.
void GamblingFacade::StartDrawWheelAward() {
  gamblingStartPresenter_->PlayInputButtonSound();
  if (drawAwardHandler_->IsOwnedCreditNegative()) {
    CreditNoEnoughEvent();
    return;
  }
  drawAwardHandler_->DrawWheelAwardAfterCheck();
}

void GamblingFacade::CreditNoEnoughEvent() {
  creditNotEnoughPresenter_->Show();
  betAmountHandler_->ResetAllBets();
  gamblingStartPresenter_->Hide();
  blockadeStartPresenter_->Show();
  // A refused auto-play start would otherwise leave auto play on behind the closed group.
  autoPlayPresenter_->StopAutoPlay();
  // Must follow StopAutoPlay, which shows the auto-play button again through
  // InitializeAutoPlayButton; in the reverse order that button would stay visible beside the
  // blocked start button.
  autoPlayPresenter_->CloseAllButtons();
}

// No result comes back from the check, so the start button is hidden whether or not auto play was
// allowed.
void GamblingFacade::PrepareForStartAutoPlay() {
  autoPlayHandler_->PrepareForStartAutoPlayAfterCheck();
  gamblingStartPresenter_->Hide();
}

void GamblingFacade::CheckNeedContinueAutoPlay() { autoPlayHandler_->NeedContinueAutoPlayAfterCheck(); }

// Leaves the same buttons showing as CreditNoEnoughEvent, but gives no notice and only hides the
// auto-play group, without changing its wanted flag.
void GamblingFacade::ResetAllBets() {
  resetAllPresenter_->PlayClickResetButtonSound();
  betAmountHandler_->ResetAllBets();
  blockadeStartPresenter_->Show();
  gamblingStartPresenter_->Hide();
  autoPlayPresenter_->CloseAllButtons();
}

void GamblingFacade::IncreaseAllInOneTime() {
  increaseAllPresenter_->PlayClickIncreaseAllButtonSound();
  betAmountHandler_->IncreaseAllBetsByOne();
  ShowStartButtons_();
}

// Plays no sound itself, unlike IncreaseAllInOneTime, and passes the index on unchecked.
void GamblingFacade::IncreaseOneBet(int betIndex) {
  betAmountHandler_->IncreaseOneBet(betIndex);
  ShowStartButtons_();
}

void GamblingFacade::IncreaseAllByAllCredit() {
  betAmountHandler_->IncreaseBetsByAllCredit();
  ShowStartButtons_();
}

void GamblingFacade::PlayStopAutoPlayButtonClickSound() {
  autoPlayPresenter_->PlayStopAutoPlayButtonClickSound();
}

// Swaps the blocked start button for the real one, the reverse of ResetAllBets. For auto play only
// the look is reset; the wanted flag keeps its value.
void GamblingFacade::ShowStartButtons_() {
  blockadeStartPresenter_->Hide();
  gamblingStartPresenter_->Show();
  autoPlayPresenter_->InitializeAutoPlayButton();
}

LittlePirrinGameButtonStatusHandler::LittlePirrinGameButtonStatusHandler(
    std::shared_ptr<GamblingStartPresenter> gamblingStartPresenter,
    std::shared_ptr<ResetAllPresenter> resetAllPresenter,
    std::shared_ptr<BlockadeStartPresenter> blockadeStartPresenter,
    std::shared_ptr<IncreaseAllPresenter> increaseAllPresenter,
    std::shared_ptr<BetButtonsPresenter> betButtonsPresenter,
    std::shared_ptr<IAPSystem::ItemsStatusHandler> itemStatusHandler,
    std::shared_ptr<LittlePirrinGameBuyCreditButtonPresenter> buyCreditButtonPresenter,
    std::shared_ptr<LeaveLittlePirrinGameButtonPresenter> leaveButtonPresenter)
    : gamblingStartPresenter_(std::move(gamblingStartPresenter)),
      resetAllPresenter_(std::move(resetAllPresenter)),
      blockadeStartPresenter_(std::move(blockadeStartPresenter)),
      increaseAllPresenter_(std::move(increaseAllPresenter)),
      betButtonsPresenter_(std::move(betButtonsPresenter)),
      itemStatusHandler_(std::move(itemStatusHandler)),
      littlePirrinGameBuyCreditButtonPresenter_(std::move(buyCreditButtonPresenter)),
      leaveLittlePirrinGameButtonPresenter_(std::move(leaveButtonPresenter)) {}

// Covers eight controls, and EnableAllButtons covers the same eight. A control added to one list
// must be added to the other, or it would stay locked or never lock.
void LittlePirrinGameButtonStatusHandler::DisableAllButtons() {
  itemStatusHandler_->DisableAllBtnsAction();
  blockadeStartPresenter_->DisableButton();
  increaseAllPresenter_->DisableButton();
  resetAllPresenter_->DisableButton();
  gamblingStartPresenter_->DisableButton();
  betButtonsPresenter_->DisableAll();
  littlePirrinGameBuyCreditButtonPresenter_->DisableAction();
  leaveLittlePirrinGameButtonPresenter_->DisableAction();
}

// Enables everything without regard to earlier state. This class keeps no count, so after two
// disables a single call here already enables the controls.
void LittlePirrinGameButtonStatusHandler::EnableAllButtons() {
  itemStatusHandler_->EnableAllBtnsAction();
  betButtonsPresenter_->EnableAll();
  blockadeStartPresenter_->EnableButton();
  increaseAllPresenter_->EnableButton();
  resetAllPresenter_->EnableButton();
  gamblingStartPresenter_->EnableButton();
  littlePirrinGameBuyCreditButtonPresenter_->EnableAction();
  leaveLittlePirrinGameButtonPresenter_->EnableAction();
}

// The factories are defined here because the header only forward-declares the injected classes,
// while the includes above supply them.
ENGINE_DI_FACTORY(GamblingStartPresenter)
ENGINE_DI_FACTORY(AutoPlayPresenter)
ENGINE_DI_FACTORY(GamblingFacade)
ENGINE_DI_FACTORY(LittlePirrinGameButtonStatusHandler)

}  // namespace GameLogic::LittlePirrinGame

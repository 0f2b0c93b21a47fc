/*
 * Drives the daily claim from the request to the open panel. The claim's end picks a branch by the
 * stored result: the day's card when it was granted, otherwise everything is hidden and touch is
 * opened again. The card's clock moves only through OnUpdate, and its end opens the panel with the
 * claimed day marked. DailyRewardUISetter joins the back button and the card's end to these steps,
 * so its SetUp has to run before a claim starts.
 */
#include "rewards/daily_reward_facade.h"

#include "engine/container/factory.h"
#include "network/queued/queued_steps.h"
#include "petroom/holders/touch_screen_switcher.h"
#include "rewards/daily/daily_reward_panel.h"
#include "rewards/daily/daily_reward_records.h"
#include "ui/backkey/escape_observers.h"
#include "ui/network/pet_room_block.h"

namespace GameLogic::RewardSystem {

DailyRewardFacade::DailyRewardFacade(std::shared_ptr<DailyRewardPanelPresenter> panelPresenter,
                                     std::shared_ptr<DailyRewardPanelDetailHandler> panelDetailHandler,
                                     std::shared_ptr<TodayDailyRewardPresenter> todayPresenter,
                                     std::shared_ptr<TodayDailyRewardUIDetailHandler> todayDetailHandler,
                                     std::shared_ptr<PlayerReceiveAwardQueuedCommand> receiveAwardCommand,
                                     std::shared_ptr<PlayerReceiveAwardTempHolder> receiveAwardTempHolder,
                                     std::shared_ptr<DailyRewardStateHolder> stateHolder,
                                     std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock,
                                     std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher,
                                     std::shared_ptr<GameUI::DailyRewardEscapeObserver> escapeObserver)
    : panelPresenter_(std::move(panelPresenter)),
      panelDetailHandler_(std::move(panelDetailHandler)),
      todayPresenter_(std::move(todayPresenter)),
      todayDetailHandler_(std::move(todayDetailHandler)),
      receiveAwardCommand_(std::move(receiveAwardCommand)),
      receiveAwardTempHolder_(std::move(receiveAwardTempHolder)),
      stateHolder_(std::move(stateHolder)),
      petRoomBlock_(std::move(petRoomBlock)),
      touchScreenSwitcher_(std::move(touchScreenSwitcher)),
      escapeObserver_(std::move(escapeObserver)) {}

void DailyRewardFacade::SetUp() {
  panelPresenter_->SetUp();
  backSubscription_ = panelPresenter_->RegisterOnBackButtonClickEvent([this] { ClickBackButtonEvent(); });
}

void DailyRewardFacade::StartReceivedPlayerDailyAward() {
  // The block goes up before the request and comes down in OnReceivedPlayerDailyAwardEvent_, so it
  // covers the whole wait for the reply.
  petRoomBlock_->Show();
  // Registered before Execute, so an end raised during Execute itself is still heard.
  receivedSubscription_ =
      receiveAwardCommand_->RegisterOnEndOfExecuted([this] { OnReceivedPlayerDailyAwardEvent_(); });
  receiveAwardCommand_->Execute();
}

void DailyRewardFacade::OnReceivedPlayerDailyAwardEvent_() {
  // The listener runs before the result is acted on, and the block is lifted last, when the card
  // or the plain room has been chosen.
  onReceivedPlayerDailyAward_.Invoke();
  CheckDailyAwardPanelActivation();
  petRoomBlock_->Hide();
}

// The stored result starts as false, so a call made before any claim was answered takes the
// closing branch.
void DailyRewardFacade::CheckDailyAwardPanelActivation() {
  if (receiveAwardTempHolder_->GetResult()) {
    todayPresenter_->ShowWithAnimation();
    todayDetailHandler_->SetTodayRewardDetails(receiveAwardTempHolder_->GetDayId());
    // This flow marks the claimed day received only when the card ends, so the docks drawn here
    // still use its earlier state; ShowDayReceived adds the tick later.
    panelDetailHandler_->ShowDocksAwardState();
    panelDetailHandler_->SetDailyAwardDetails();
    return;
  }
  todayPresenter_->Hide();
  panelPresenter_->Hide();
  touchScreenSwitcher_->OpenTouch();
  escapeObserver_->DoNotNeedOpenDailyAwardPanel();
}

Engine::Subscription DailyRewardFacade::RegisterOnRewardAnimationEndEvent(std::function<void()> action) {
  return todayPresenter_->RegisterOnRewardAnimationEndEvent(std::move(action));
}

void DailyRewardFacade::OnRewardAnimationEndEvent() {
  panelPresenter_->Show();
  // The day comes from the server's reply, not from the local states.
  panelDetailHandler_->ShowDayReceived(receiveAwardTempHolder_->GetDayId());
  escapeObserver_->OpenDailyRewardPanelFirstTimeInDay();
  // Marks the first receivable day. If day 2 was the only one, GetReceivableDayId returns 0 from
  // here on.
  stateHolder_->SetTodayAwardReceived();
}

// Opens the panel without a claim; the docks are redrawn each time, so state changes since the
// last opening appear.
void DailyRewardFacade::OpenDailyRewardUI() {
  panelPresenter_->Show();
  panelDetailHandler_->ShowDocksAwardState();
  panelDetailHandler_->SetDailyAwardDetails();
  escapeObserver_->OpenDailyRewardPanelFromPetRoom();
}

void DailyRewardFacade::HideDailyRewardUI() {
  panelPresenter_->Hide();
  escapeObserver_->HideDailyRewardPanelEvent();
}

// Unlike HideDailyRewardUI, this does not tell the escape observer that the panel closed.
void DailyRewardFacade::HideDailyRewardUIWithoutStateMachine() { panelPresenter_->Hide(); }

void DailyRewardFacade::OnUpdate(float deltaTime) { todayPresenter_->OnUpdate(deltaTime); }

// Holds the last answered claim's result until the next reply overwrites it.
bool DailyRewardFacade::IsReceivedAward() const { return receiveAwardTempHolder_->GetResult(); }

void DailyRewardUISetter::SetUp() {
  facade_->SetUp();
  backSubscription_ = facade_->RegisterClickDailyRewardUIBackButton([this] {
    facade_->HideDailyRewardUI();
    touchScreenSwitcher_->OpenTouch();
  });
  animationEndSubscription_ =
      facade_->RegisterOnRewardAnimationEndEvent([this] { OnRewardAnimationEndEvent_(); });
}

void DailyRewardUISetter::OnRewardAnimationEndEvent_() {
  // The facade goes first, so the panel is up and the day marked before the currency display is
  // refreshed.
  facade_->OnRewardAnimationEndEvent();
  updateCurrencyDisplay_->Execute();
}

void DailyRewardUISetter::OnUpdate(float deltaTime) { facade_->OnUpdate(deltaTime); }

ENGINE_DI_FACTORY(DailyRewardFacade)
ENGINE_DI_FACTORY(DailyRewardUISetter)

}  // namespace GameLogic::RewardSystem

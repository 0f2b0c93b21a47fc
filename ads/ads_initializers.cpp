/*
 * Controls the advertising button and picks which ad type comes next. The initializer sets the
 * button's first look from the remaining daily amount; after that the timer rechecks the amount
 * and the cooldown about once a second and switches between a countdown and a pressable button.
 * Presses lead to the ad window, to a fresh server time request or to a tip about the refill. The
 * platform switcher is separate from this and rotates through ad types by configured counts.
 */
#include "ads/ads_initializers.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "ads/ads_queue_commands.h"
#include "ads/ads_ui_presenter.h"
#include "ads/ads_ui_setter.h"
#include "ads/localdata/ads_records.h"
#include "engine/container/factory.h"
#include "framework/localization/localization_text_handler.h"
#include "framework/logging/game_logger.h"
#include "network/serverdata/server_clock.h"
#include "petroom/function/function_button_presenter.h"
#include "petroom/texts/remain_time_former.h"
#include "rewards/localdata/reward_records.h"
#include "ui/backkey/escape_observers.h"
#include "ui/tips/tip_presenters.h"

namespace GameLogic::AdsSystem {

using GameFramework::Timer::Action;

// Puts the button in its state for a used-up daily amount: masked, not pressable, with the reset
// label in place of the countdown. The timer's check leaves this look alone while the amount is 0.
void ShowExhaustedAdButton(AdsUIPresenter& presenter,
                           PetRoomSystem::FunctionButtonPresenter& functionButtons) {
  presenter.CloseAdsButton();
  functionButtons.SetAdvertisingButtonMaskActive(true);
  functionButtons.SetAdvertisingButtonClickAble(false);
  functionButtons.SetAdvertisingButtonTimeActive(false);
  functionButtons.SetAdvertisingButtonResetTimeActive(true);
  functionButtons.SetAdvertisingButtonResetTimeText("");
}

void AdsUIInitializer::InitializeAdButtonActive() {
  if (dailyAmount_->GetCurrentRemainWatchAmount() > 0) {
    functionButtons_->OpenAdButton();
    return;
  }
  ShowExhaustedAdButton(*presenter_, *functionButtons_);
}

AdsUIButtonTimer::AdsUIButtonTimer(
    std::shared_ptr<PetRoomSystem::FunctionButtonPresenter> functionButtons,
    std::shared_ptr<IAdsUIButtonRestTimeLocalTxtHolder> restTime,
    std::shared_ptr<IAdsDailyAmountLocalTxtHolder> dailyAmount, std::shared_ptr<AdsUIHandler> handler,
    std::shared_ptr<GameNetwork::GameDateTimeTempHolder> serverClock,
    std::shared_ptr<GameNetwork::ApplicationGettingCorrectTimePresenter> correctTime,
    std::shared_ptr<GameNetwork::GetServerTimeQueueCommand> getServerTime,
    std::shared_ptr<GameUI::AdvertisingEscapeObserver> escapeObserver,
    std::shared_ptr<GameUI::SimpleTipViewPresenter> tip,
    std::shared_ptr<PetRoomSystem::RemainTimeFormer> remainTimeFormer,
    std::shared_ptr<RewardSystem::INewHourLocalTxtHolder> newHour,
    std::shared_ptr<GameFramework::LocalizationTextHandler> texts)
    : functionButtons_(std::move(functionButtons)),
      restTime_(std::move(restTime)),
      dailyAmount_(std::move(dailyAmount)),
      handler_(std::move(handler)),
      serverClock_(std::move(serverClock)),
      correctTime_(std::move(correctTime)),
      getServerTime_(std::move(getServerTime)),
      escapeObserver_(std::move(escapeObserver)),
      tip_(std::move(tip)),
      remainTimeFormer_(std::move(remainTimeFormer)),
      newHour_(std::move(newHour)),
      texts_(std::move(texts)) {}

// Loads the stored next watch time before the first check, because that check already compares it
// with the server time. The check runs at once, so the button is right without waiting for the
// first second to pass.
void AdsUIButtonTimer::StartTimer() {
  clickable_ =
      functionButtons_->RegisterOnClickAdvertisingButtonEvent([this] { OnAdvertisingButtonClickEvent_(); });
  notClickable_ = functionButtons_->RegisterOnClickAdvertisingDisableButtonEvent(
      [this] { OnAdvertisingDisableButtonClickEvent_(); });
  restTime_->SetNextWatchDateTimeFromFile(serverClock_->GetAccuracyServerTime());
  CheckNextWatchTimeEvent_();
  isStop_ = false;
}

void AdsUIButtonTimer::OnUpdate(float deltaTime) {
  // While stopped, the invoker receives no time, so the pending check is held back.
  if (!isStop_) eventInvoker_.OnUpdate(deltaTime);
}

// With no watches left it changes nothing on the button but still schedules itself again, so a
// refilled amount is noticed at a later check.
void AdsUIButtonTimer::CheckNextWatchTimeEvent_() {
  if (dailyAmount_->GetCurrentRemainWatchAmount() > 0) {
    const long long remain = GetRemainWatchTime_();
    if (remain <= 0) {
      functionButtons_->SetAdvertisingButtonTimeActive(false);
      functionButtons_->SetAdvertisingButtonResetTimeActive(false);
      functionButtons_->SetAdvertisingButtonMaskActive(false);
      functionButtons_->SetAdvertisingButtonClickAble(true);
    } else {
      ShowCountdown_(remain);
    }
  }
  // Each run schedules just the next one, which keeps the check going for as long as OnUpdate
  // passes time on.
  eventInvoker_.Invoke(Action::Of<&AdsUIButtonTimer::CheckNextWatchTimeEvent_>(this), 1.0f);
}

// Also called when a fresh server time shows that the wait is not over, so it sets the complete
// countdown look and does not rely on what was shown before.
void AdsUIButtonTimer::ShowCountdown_(long long remainSeconds) {
  functionButtons_->SetAdvertisingButtonTimeActive(true);
  functionButtons_->SetAdvertisingButtonResetTimeActive(false);
  // Minutes are not split into hours: 125 seconds give "02:05" and 3725 give "62:05".
  functionButtons_->SetAdvertisingButtonTimeText(
      fmt::format("{:02}:{:02}", remainSeconds / 60, remainSeconds % 60));
  functionButtons_->SetAdvertisingButtonMaskActive(true);
  functionButtons_->SetAdvertisingButtonClickAble(false);
}

void AdsUIButtonTimer::OpenWindow_() {
  handler_->OpenUI();
  escapeObserver_->OpenAdvertising();
}

// Opens the window directly only if the server time was fetched since the app last regained focus.
// Otherwise the wait is measured again once the request ends, and a remaining cooldown brings the
// countdown back in place of the window.
void AdsUIButtonTimer::OnAdvertisingButtonClickEvent_() {
  if (correctTime_->AlreadyGetServerTimeAfterOnFocus()) {
    OpenWindow_();
    return;
  }
  // Registered before Execute, so the handler is in place even if the command ends within that
  // call.
  serverTimeFetched_ = getServerTime_->RegisterOnEndOfExecuted([this] {
    const long long remain = GetRemainWatchTime_();
    if (remain > 0) {
      ShowCountdown_(remain);
    } else {
      OpenWindow_();
    }
  });
  getServerTime_->Execute();
}

void AdsUIButtonTimer::OnAdvertisingDisableButtonClickEvent_() {
  // A cooldown is running: the press does nothing.
  if (dailyAmount_->GetCurrentRemainWatchAmount() > 0) return;
  OpenResetTip(nullptr);
}

// The tip names the time left until the daily refill, taken from the new-hour record and the
// server time.
void AdsUIButtonTimer::OpenResetTip(std::function<void()> onClose) {
  const GameFramework::DateTime refill = newHour_->GetUpdateNewHour(serverClock_->GetAccuracyServerTime());
  tip_->SetTitle(PetRoomSystem::FillNumberedPlaceholders(texts_->GetTextByKey("ResetWatchAd_1"),
                                                         {remainTimeFormer_->ParseLocalizationTime(refill)}));
  // An empty function is swapped for one that does nothing, so what gets registered can be called.
  // Registering in every case also replaces the close action held from an earlier opening.
  if (!onClose) onClose = [] {};
  tipClosed_ = tip_->RegisterOnClose(std::move(onClose));
  tip_->Open();
}

// The cast cuts off fractions of a second, so with 0.9 seconds left the result is 0 and callers
// treat the cooldown as over. A time already past gives 0 or a negative number.
long long AdsUIButtonTimer::GetRemainWatchTime_() {
  const GameFramework::DateTime now = serverClock_->GetAccuracyServerTime();
  return std::chrono::duration_cast<std::chrono::seconds>(GetValidWatchTime_(now) - now).count();
}

// May write to the stored record as well as read it. With a cooldown of 300 seconds, a stored time
// 1000 seconds ahead is rewritten, while one 200 seconds ahead is returned as it is.
GameFramework::DateTime AdsUIButtonTimer::GetValidWatchTime_(GameFramework::DateTime serverTime) {
  GameFramework::DateTime next = restTime_->GetNextWatchDateTime(serverTime);
  // A wait longer than the cooldown (the clock moved back, or an edited record) is cut to the cooldown.
  if (std::chrono::duration_cast<std::chrono::seconds>(next - serverTime).count() >
      restTime_->GetNextWatchSeconds()) {
    restTime_->WriteNextWatchTime(serverTime);
    next = restTime_->GetNextWatchDateTime(serverTime);
  }
  return next;
}

AdsPlatformSwitcher::AdsPlatformSwitcher(
    std::shared_ptr<GetAdSettingProtocolHolder> getAdSettingProtocolHolder)
    : getAdSettingProtocolHolder_(std::move(getAdSettingProtocolHolder)) {}

void AdsPlatformSwitcher::Initialize() {
  // A negative count would never come down to 1, so the rotation would stick on it: it counts as 0.
  switchAdPlatformData_ = {
      {SelectAdType::Vungle, std::max(0, getAdSettingProtocolHolder_->GetVungleWatchTimes())},
      {SelectAdType::Google, std::max(0, getAdSettingProtocolHolder_->GetAdMobWatchTimes())},
  };
  int sum = 0;
  for (const auto& entry : switchAdPlatformData_) sum += entry.MaximumWatchAmount;
  // Without any positive count LoadEntry_ would find nothing to stop on, so a single entry with
  // count 1 takes over; it is reloaded on every request.
  if (sum == 0) switchAdPlatformData_ = {{SelectAdType::Vungle, 1}};
  currentLoopIndex_ = 0;
  LoadEntry_();
}

// The request that finds one use left moves on at once and returns the newly loaded type. With
// counts 2 and 1, the requests after Initialize give the first type, the second, then the first
// twice and the second again.
SelectAdType AdsPlatformSwitcher::GetCurrentAdType() {
  const int before = remainAdAmount_;
  remainAdAmount_ -= 1;
  if (before == 1) {
    IncreaseNextLoop_();
    LoadEntry_();
  }
  // Logged after any move to the next entry, so the type and the count belong to the entry now
  // loaded.
  Logging::GameLogger::Log(Logging::LogLevelEnum::Info,
                           fmt::format("Current ad type is : {}, remain times : {}",
                                       SelectAdTypeName(selectAdType_), remainAdAmount_));
  return selectAdType_;
}

// Starts at the current index and stops at the first entry whose count is not 0. With counts 0 and
// 3 it passes the first and loads the second with 3 uses. The limit on tries keeps the loop
// finite.
void AdsPlatformSwitcher::LoadEntry_() {
  if (switchAdPlatformData_.empty()) return;
  // Skips entries of count 0; some entry has a positive count (Initialize makes sure).
  for (std::size_t tries = 0; tries <= switchAdPlatformData_.size(); ++tries) {
    const SwitchAdPlatformData& entry = switchAdPlatformData_[currentLoopIndex_];
    selectAdType_ = entry.SelectAdType;
    remainAdAmount_ = entry.MaximumWatchAmount;
    if (remainAdAmount_ != 0) return;
    IncreaseNextLoop_();
  }
}

// Wraps to the first entry after the last: with two entries the index goes 0, 1, 0. The list must
// not be empty, since its size is the divisor.
void AdsPlatformSwitcher::IncreaseNextLoop_() {
  currentLoopIndex_ = (currentLoopIndex_ + 1) % static_cast<int>(switchAdPlatformData_.size());
}

ENGINE_DI_FACTORY(AdsUIInitializer)
ENGINE_DI_FACTORY(AdsUIButtonTimer)
ENGINE_DI_FACTORY(AdsPlatformSwitcher)

}  // namespace GameLogic::AdsSystem

/*
 * Carries out the reactions to pause and focus changes, and measures the time since the stored
 * login. Each holder's SetUp must run before its handler can receive events.
 */
#include "network/account/application_pause_focus.h"

#include "ads/ads_ui_presenter.h"
#include "bubbles/pet_bubble_facade.h"
#include "engine/container/factory.h"
#include "engine/core/runtime.h"
#include "network/login/player_login_checker.h"
#include "network/serverdata/server_clock.h"
#include "rewards/new_date_invoker.h"
#include "rewards/new_hour_facade.h"

namespace GameNetwork {

// The first call without a record creates one, so a later call has a start to measure from. A span
// of 90.7 seconds gives 90, and a stored time later than now gives a negative number.
int PlayerLogoutPassedTimeCalculator::GetPlayerLoginDurationTime() {
  if (!clientLoginTimeLocalTxtHolder_->IsLogoutFileExist()) {
    clientLoginTimeLocalTxtHolder_->WriteLoginTime();
    return 0;
  }
  // duration_cast truncates toward zero.
  return static_cast<int>(
      std::chrono::duration_cast<std::chrono::seconds>(DeviceLocalNow(runtime_->GetClock()) -
                                                       clientLoginTimeLocalTxtHolder_->GetLoginDateTime())
          .count());
}

void ApplicationPauseHolder::SetUp() {
  // The lambda captures this, so the subscription is kept as a member alongside the holder.
  pauseSubscription_ = applicationPausePresenter_->RegisterOnApplicationPauseEvent(
      [this](bool p) { OnApplicationPauseEvent_(p); });
}

void ApplicationPauseHolder::OnApplicationPauseEvent_(bool paused) {
  // Runs for pausing and resuming alike, so the stored time moves forward on both.
  playerLoginSaver_->SaveLoginTime();
  if (paused)
    adsUiPresenter_->OnPause();
  else
    adsUiPresenter_->OnResume();
}

void ApplicationFocusHolder::SetUp() {
  focusSubscription_ = applicationFocusPresenter_->RegisterOnApplicationFocusEvent(
      [this](bool f) { OnApplicationFocusEvent_(f); });
}

void ApplicationFocusHolder::OnApplicationFocusEvent_(bool focused) {
  // Losing focus does nothing, nor does regaining it before the player has entered the scene.
  if (!focused || !playerLoginChecker_->IsPlayerEnterScene()) return;
  // Cleared first, so that the bubble and timer calls below run with the status already reset.
  applicationGettingCorrectTimePresenter_->ResetGetServerTimeStatus();
  petBubbleFacade_->ResetBubbleOpenEventWithApplicationFocus();
  petBubbleFacade_->RegulateConversationBubbleEvent();
  newDateInvoker_->CheckNewDateTimer();
  newHourFacade_->CheckNewHourTimer();
}

ENGINE_DI_FACTORY(ApplicationFocusHolder)
ENGINE_DI_FACTORY(ApplicationFocusPresenter)
ENGINE_DI_FACTORY(ApplicationPauseHolder)
ENGINE_DI_FACTORY(ApplicationPausePresenter)
ENGINE_DI_FACTORY(PlayerLogoutPassedTimeCalculator)
ENGINE_DI_FACTORY(PlayerLoginSaver)

}  // namespace GameNetwork

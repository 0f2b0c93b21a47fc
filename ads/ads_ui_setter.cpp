/*
 * Runs one rewarded ad from the opened window to the closed prize wheel. Opening shows the ads
 * left and loads an ad; play leads to a finished or an unfinished result, and only a finished one
 * draws on the wheel, whose answer spends one ad and whose closing gives the room its touch back.
 * Both classes share the window, the ad count and the touch switch, so each way out has to hide
 * the window and reopen touch.
 */
#include "ads/ads_ui_setter.h"

#include "ads/ads_initializers.h"
#include "ads/ads_ui_debug_presenter.h"
#include "ads/ads_ui_presenter.h"
#include "ads/localdata/ads_records.h"
#include "ads/prizewheel/ads_prize_wheel_handler.h"
#include "engine/container/factory.h"
#include "network/analytics/ad_senders.h"
#include "petroom/audio_mute_handler.h"
#include "petroom/function/function_button_presenter.h"
#include "petroom/holders/touch_screen_switcher.h"
#include "ui/backkey/escape_observers.h"

namespace GameLogic::AdsSystem {

void AdsUIHandler::OpenUI() {
  presenter_->SetRemainWatchTime(dailyAmount_->GetCurrentRemainWatchAmount());
  touchScreenSwitcher_->CloseTouch();
  presenter_->CloseAdsButton();
  // Registered before Open() asks for the ad, so a load that ends at once still opens the button.
  // The capture is a plain pointer because the presenter owns the units that receive the action; a
  // shared_ptr there could keep it alive for good.
  presenter_->RegisterOnLoadAdsFinished([presenter = presenter_.get()] { presenter->OpenAdsButton(); });
  presenter_->Open();
}

AdsUISetter::AdsUISetter(std::shared_ptr<AdsUIPresenter> presenter,
                         std::shared_ptr<IAdsDailyAmountLocalTxtHolder> dailyAmount,
                         std::shared_ptr<AdsPrizeWheelHandler> wheel,
                         std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher,
                         std::shared_ptr<PetRoomSystem::FunctionButtonPresenter> functionButtons,
                         std::shared_ptr<PetRoomSystem::AudioMuteHandler> audioMuteHandler,
                         std::shared_ptr<AdsUIDebugPresenter> debugPresenter,
                         std::shared_ptr<AdsUIButtonTimer> buttonTimer,
                         std::shared_ptr<GameNetwork::IDailyAdRecordSender> dailyAdRecordSender,
                         std::shared_ptr<GameUI::AdvertisingEscapeObserver> escapeObserver,
                         std::shared_ptr<AdsPlatformSwitcher> platformSwitcher)
    : presenter_(std::move(presenter)),
      dailyAmount_(std::move(dailyAmount)),
      wheel_(std::move(wheel)),
      touchScreenSwitcher_(std::move(touchScreenSwitcher)),
      functionButtons_(std::move(functionButtons)),
      audioMuteHandler_(std::move(audioMuteHandler)),
      debugPresenter_(std::move(debugPresenter)),
      buttonTimer_(std::move(buttonTimer)),
      dailyAdRecordSender_(std::move(dailyAdRecordSender)),
      escapeObserver_(std::move(escapeObserver)),
      platformSwitcher_(std::move(platformSwitcher)) {}

void AdsUISetter::SetUp() {
  presenter_->SetUp();
  // These callbacks hold bare pointers, so this object and the debug presenter must outlive their
  // use by the presenter and its units.
  presenter_->RegisterOnPlayAdsButtonClickEvent([this] { OnPlay_(); });
  presenter_->RegisterOnExitButtonClickEvent([this] { OnExit_(); });
  presenter_->RegisterWriteLogTextEvent(
      [debug = debugPresenter_.get()](const std::string& line) { debug->AppendText(line); });
}

void AdsUISetter::OnPlay_() {
  dailyAdRecordSender_->SendAdStart();
  // Both results are hooked up before PlayAds, so a unit that answers at once is still heard.
  presenter_->RegisterOnAdFinishedEvent([this] { OnAdFinished_(); });
  presenter_->RegisterOnAdNotFinishedEvent([this] { OnAdNotFinished_(); });
  // Muted before the ad starts; either result callback lifts it.
  audioMuteHandler_->SetBGMMuteTemporarily(true);
  presenter_->PlayAds();
}

void AdsUISetter::OnAdFinished_() {
  dailyAdRecordSender_->SendAdFinished();
  buttonTimer_->SetStop(true);
  functionButtons_->SetAdvertisingButtonClickAble(false);
  audioMuteHandler_->SetBGMMuteTemporarily(false);
  wheel_->RegisterOnDrawProtocolReceivedEvent([this] { OnGrantAnswered_(); });
  wheel_->RegisterOnClosedWheelUIEvent([this] { OnWheelClosed_(); });
  wheel_->DrawAward();
  // Chosen for the next ad: from here on the presenter's load, pause and update calls go to the
  // unit of this type.
  presenter_->SelectAdType(platformSwitcher_->GetCurrentAdType());
  touchScreenSwitcher_->CloseTouch();
}

void AdsUISetter::OnGrantAnswered_() {
  // One ad is spent on the wheel's answer, not on the finished ad. This comes before the display
  // is refreshed: with 3 left the window gets 2.
  dailyAmount_->DecreaseWatchAmount();
  presenter_->Close();
  presenter_->SetRemainWatchTime(dailyAmount_->GetCurrentRemainWatchAmount());
}

void AdsUISetter::OnWheelClosed_() {
  // Already hidden after a grant; a draw skipped for want of a prize row leaves it here.
  presenter_->Close();
  buttonTimer_->SetStop(false);
  touchScreenSwitcher_->OpenTouch();
  escapeObserver_->FinishedAds();
  // The reset tip is for a used-up count only: with 1 left before this ad the count is now 0 and
  // the tip opens.
  if (dailyAmount_->GetCurrentRemainWatchAmount() > 0) return;
  buttonTimer_->OpenResetTip([this] { ShowExhaustedAdButton(*presenter_, *functionButtons_); });
}

// An ad broken off costs nothing: with 3 left there are still 3, and neither the wheel nor the
// timer is touched.
void AdsUISetter::OnAdNotFinished_() {
  audioMuteHandler_->SetBGMMuteTemporarily(false);
  presenter_->Close();
  touchScreenSwitcher_->OpenTouch();
  escapeObserver_->NotFinishedAds();
}

void AdsUISetter::OnExit_() {
  presenter_->Close();
  touchScreenSwitcher_->OpenTouch();
  escapeObserver_->CancelAdvertising();
}

ENGINE_DI_FACTORY(AdsUIHandler)
ENGINE_DI_FACTORY(AdsUISetter)

}  // namespace GameLogic::AdsSystem

/*
 * Connects the ad window's view with three interchangeable ad units. Button clicks come from the
 * view, play a sound and go on to the listener that is set; ad results, load notices and log lines
 * go from the units straight to the actions handed in. Registration and start-up reach all units,
 * while loading, playing, pausing and updating reach the one chosen by adType_, so a change of
 * type needs no new registration.
 */
#include "ads/ads_ui_presenter.h"

#include "ads/units/editor_play_ads_unit.h"
#include "ads/units/google_mob_play_ads_unit.h"
#include "ads/units/vungle_play_ads_unit.h"
#include "ads/views/ads_ui_view.h"
#include "ads/watch_ads_recorder.h"
#include "engine/container/factory.h"

namespace GameLogic::AdsSystem {

// The unit order is a contract with Current_(), which uses the SelectAdType value as the index:
// editor 0, google 1, vungle 2. A new unit goes in at the place of its enum value.
AdsUIPresenter::AdsUIPresenter(std::shared_ptr<WatchAdsRecorder> watchAdsRecorder,
                               std::shared_ptr<IAdsUIView> view, std::shared_ptr<EditorPlayAdsUnit> editor,
                               std::shared_ptr<GoogleMobPlayAdsUnit> google,
                               std::shared_ptr<VunglePlayAdsUnit> vungle)
    : watchAdsRecorder_(std::move(watchAdsRecorder)),
      view_(std::move(view)),
      allAdsUnit_{std::move(editor), std::move(google), std::move(vungle)} {}

void AdsUIPresenter::SetUp() {
  playClick_ = view_->RegisterOnPlayAdsButtonClickEvent([this] {
    view_->PlayClickPlayButtonSound();
    // Tested at the click, so a listener may be set after SetUp; without one the click only plays
    // its sound.
    if (onPlayAdsButtonClickEvent_) onPlayAdsButtonClickEvent_();
  });
  exitClick_ = view_->RegisterOnExitButtonClickEvent([this] {
    view_->PlayClickExitButtonSound();
    if (onExitButtonClickEvent_) onExitButtonClickEvent_();
  });
}

void AdsUIPresenter::InitializeAds() {
  for (auto& unit : allAdsUnit_) unit->InitializeAdsStatus();
}
void AdsUIPresenter::RegisterOnAdFinishedEvent(const std::function<void()>& action) {
  for (auto& unit : allAdsUnit_) unit->RegisterOnAdFinishedEvent(action);
}
void AdsUIPresenter::RegisterOnAdNotFinishedEvent(const std::function<void()>& action) {
  for (auto& unit : allAdsUnit_) unit->RegisterOnAdNotFinishedEvent(action);
}
void AdsUIPresenter::RegisterOnLoadAdsFinished(const std::function<void()>& action) {
  for (auto& unit : allAdsUnit_) unit->RegisterOnLoadAdsFinishedEvent(action);
}
void AdsUIPresenter::RegisterWriteLogTextEvent(const std::function<void(const std::string&)>& action) {
  for (auto& unit : allAdsUnit_) unit->RegisterWriteLogTextEvent(action);
}

void AdsUIPresenter::PlayAds() {
  Current_().PlayAds();
  // adType_ is read after the unit's call, so the recorder gets the type selected at that moment.
  watchAdsRecorder_->PlayAdsType(adType_);
}

void AdsUIPresenter::OnPause() { Current_().OnPause(); }
void AdsUIPresenter::OnResume() { Current_().OnResume(); }
void AdsUIPresenter::OpenAdsButton() { view_->OpenAdsButton(); }
void AdsUIPresenter::CloseAdsButton() { view_->CloseAdsButton(); }
void AdsUIPresenter::SetRemainWatchTime(int amount) { view_->SetRemainWatchTime(amount); }

void AdsUIPresenter::Open() {
  Current_().LoadAd();
  view_->PlayOpenWindowSound();
  view_->Show();
}

void AdsUIPresenter::Close() { view_->Hide(); }
void AdsUIPresenter::OnUpdate(float deltaTime) { Current_().OnUpdate(deltaTime); }

ENGINE_DI_FACTORY(AdsUIPresenter)

}  // namespace GameLogic::AdsSystem

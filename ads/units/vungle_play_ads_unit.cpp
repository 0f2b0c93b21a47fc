/*
 * Drives one rewarded placement through an ad service whose events arrive by guarded handlers.
 * After initialisation OnUpdate retries the load on a timer until an ad is available. Separately,
 * LoadAd arms a one-time notice that OnUpdate gives as soon as the placement has an ad. The finish
 * event passes through OnAdFinished_, which picks the listener that hears of it.
 */
#include "ads/units/vungle_play_ads_unit.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <chrono>
#include <map>

#include "ads/ads_settings.h"
#include "engine/container/factory.h"
#include "engine/core/runtime.h"
#include "engine/services/ad_networks.h"
#include "framework/logging/game_logger.h"
#include "network/serverdata/server_clock.h"

namespace GameLogic::AdsSystem {

VunglePlayAdsUnit::VunglePlayAdsUnit(std::shared_ptr<Engine::IVungleAds> service,
                                     std::shared_ptr<const AdsNetworkSetting> setting,
                                     std::shared_ptr<Engine::Runtime> runtime)
    : service_(std::move(service)), setting_(std::move(setting)), runtime_(std::move(runtime)) {}

void VunglePlayAdsUnit::InitializeAdsStatus() {
  appID = setting_->vungleAppId;
  adId_ = setting_->vunglePlacementId;
  service_->Init(appID);
  // The service outlives the scene: its handlers end with this unit.
  service_->AddOnInitializeEvent(alive_.Guard([this] {
    DebugLog_("Success Init");
    isInitializeFinished_ = true;
  }));
  // Used for logging only; readiness is read from IsAdvertAvailable in OnUpdate.
  service_->AddAdPlayableEvent(alive_.Guard(
      [this](const std::string& placementId, bool) { DebugLog_("Ad " + placementId + " can play!"); }));
  service_->AddOnAdStartedEvent(alive_.Guard(
      [this](const std::string& placementId) { DebugLog_("Ad " + placementId + " is starting!"); }));
  service_->AddOnAdFinishedEvent(
      alive_.Guard([this](const std::string&, const Engine::VungleAdFinishedArgs& args) {
        DebugLog_(std::string("Is Ad completed : ") + (args.IsCompletedView ? "True" : "False"));
        OnAdFinished_(args.IsCompletedView);
      }));
}

// A completed view closes the gate until the next LoadAd, so a second finish event is dropped. An
// early close leaves it open, and a later completed view can still be reported.
void VunglePlayAdsUnit::OnAdFinished_(bool isCompletedView) {
  if (!canCompletedView_) return;
  if (isCompletedView) {
    canCompletedView_ = false;
    if (onAdFinished_) onAdFinished_();
  } else if (onAdNotFinished_) {
    onAdNotFinished_();
  }
}

void VunglePlayAdsUnit::LoadAd() {
  canCompletedView_ = true;
  canLoadAds_ = true;
  service_->LoadAd(adId_);
}

void VunglePlayAdsUnit::OnUpdate(float deltaTime) {
  if (canLoadAds_ && service_->IsAdvertAvailable(adId_)) {
    // Cleared before the listener runs, so one LoadAd gives one notice.
    canLoadAds_ = false;
    if (onLoadAdsFinished_) onLoadAdsFinished_();
  }
  if (isInitializeFinished_) {
    passingLoadingAdTime_ += deltaTime;
    // The comparison is strict and the surplus is dropped: with steps of 0.5 s, 2.0 does not pass,
    // 2.5 does, and counting restarts at 0.
    if (passingLoadingAdTime_ > loadingAdTimeDuration_) {
      CheckPreload_();
      passingLoadingAdTime_ = 0;
    }
  }
}

void VunglePlayAdsUnit::CheckPreload_() {
  if (service_->IsAdvertAvailable(adId_)) {
    // Turning the flag off ends the polling; it marks the wait for a first ad rather than the
    // service's state.
    isInitializeFinished_ = false;
    DebugLog_("Loading vungle completed!");
  } else {
    service_->LoadAd(adId_);
    DebugLog_("Reload vungle advertisement.");
  }
}

// Does not test availability itself, so call it after the load listener has fired.
void VunglePlayAdsUnit::PlayAds() {
  const std::map<std::string, std::string> options = {
      {"userTag", "test_user_id"},
      {"alertTitle", "Careful!"},
      {"alertText",
       "If the video isn't completed you won't get your reward! Are you sure you want to close early?"},
      {"closeText", "Close"},
      {"continueText", "Keep Watching"},
  };
  service_->PlayAd(options, adId_);
}

void VunglePlayAdsUnit::OnPause() { service_->OnPause(); }
void VunglePlayAdsUnit::OnResume() { service_->OnResume(); }

void VunglePlayAdsUnit::DebugLog_(const std::string& message) {
  const auto now =
      std::chrono::floor<std::chrono::seconds>(GameNetwork::DeviceLocalNow(runtime_->GetClock()));
  // Adding the elapsed time to a zero sys_seconds gives fmt a system time with the same figures,
  // so no time zone shift is applied.
  const std::string text =
      fmt::format("{:%m/%d/%Y %H:%M:%S} {}\n", now.time_since_epoch() + std::chrono::sys_seconds{}, message);
  if (onLogTriggered_) onLogTriggered_(text);
  Logging::GameLogger::Log(Logging::LogLevelEnum::Debug, text);
}

ENGINE_DI_FACTORY(VunglePlayAdsUnit)

}  // namespace GameLogic::AdsSystem

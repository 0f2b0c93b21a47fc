/*
 * Runs a rewarded ad through a cycle of load, show, close and reload. InitializeAdsStatus creates
 * the ad object and wires its events, OnUpdate polls it and reports when it is loaded, and PlayAds
 * shows it. Closing starts the next ad at once, while the outcome waits on a timer that OnUpdate
 * advances. The reward event and that delayed check share isWatchAdSuccess_.
 */
#include "ads/units/google_mob_play_ads_unit.h"

#include <fmt/format.h>

#include "ads/ads_settings.h"
#include "engine/container/factory.h"
#include "engine/services/ad_networks.h"
#include "framework/logging/game_logger.h"
#include "network/account/account_info.h"

namespace GameLogic::AdsSystem {

namespace {

void LogInfo(const std::string& message) { Logging::GameLogger::Log(Logging::LogLevelEnum::Info, message); }

}  // namespace

std::string GoogleAdUnitIdFinder::GetAdUnitId() const {
  if (accountInfo_->EnableAD) {
    LogInfo("Use profitable ads!!");
    return setting_->googleAdUnitId;
  }
  LogInfo("ServerSetting profitable ads is false, so is using test ad.");
  return setting_->googleTestAdUnitId;
}

GoogleMobPlayAdsUnit::GoogleMobPlayAdsUnit(std::shared_ptr<GoogleAdUnitIdFinder> googleAdUnitIdFinder,
                                           std::shared_ptr<Engine::IGoogleMobileAds> service)
    : googleAdUnitIdFinder_(std::move(googleAdUnitIdFinder)), service_(std::move(service)) {}

void GoogleMobPlayAdsUnit::InitializeAdsStatus() {
  // Looked up on each call, so a change of EnableAD takes effect with the next ad object.
  adUnitId_ = googleAdUnitIdFinder_->GetAdUnitId();
  rewardedAd = service_->CreateRewardedAd(adUnitId_);
  // The ad object lives as long as this unit holds it; its handlers reach the unit through it only.
  rewardedAd->SetOnAdLoaded([] { LogInfo("HandleRewardedAdLoaded event received."); });
  rewardedAd->SetOnAdFailedToLoad([](const std::string& message) {
    LogInfo("HandleRewardedAdFailedToLoad event received with message: " + message);
  });
  rewardedAd->SetOnAdOpening([] { LogInfo("HandleRewardedAdOpening event received"); });
  rewardedAd->SetOnAdFailedToShow([this](const std::string& message) {
    LogInfo("HandleRewardedAdFailedToShow event received with message: " + message);
    if (onAdNotFinished_) onAdNotFinished_();
  });
  rewardedAd->SetOnUserEarnedReward([this](const Engine::AdReward& reward) {
    LogInfo(fmt::format("HandleRewardedAdRewarded event received for {} {}", reward.amount, reward.type));
    // Only noted here; the listeners hear of it from CheckWatchAdResult_.
    isWatchAdSuccess_ = true;
  });
  rewardedAd->SetOnAdClosed([this] { HandleRewardedAdClosed_(); });
  // Requested last, so the handlers are in place before any load event.
  rewardedAd->LoadAd(Engine::AdRequest{});
}

void GoogleMobPlayAdsUnit::HandleRewardedAdClosed_() {
  LogInfo("HandleRewardedAdClosed event received");
  // The closed ad object is dropped here; keep it alive until this handler returns.
  auto closed = rewardedAd;
  InitializeAdsStatus();
  // The outcome is read from the flag after one second of OnUpdate time, not inside the close
  // event.
  eventInvoker_.Invoke(GameFramework::Timer::Action::Of<&GoogleMobPlayAdsUnit::CheckWatchAdResult_>(this),
                       1.0f);
}

void GoogleMobPlayAdsUnit::CheckWatchAdResult_() {
  if (isWatchAdSuccess_) {
    if (onAdFinished_) onAdFinished_();
  } else if (onAdNotFinished_) {
    onAdNotFinished_();
  }
}

void GoogleMobPlayAdsUnit::OnUpdate(float deltaTime) {
  eventInvoker_.OnUpdate(deltaTime);
  if (isLoadingAd_ && rewardedAd && rewardedAd->IsLoaded()) {
    // Cleared before the callback, so a LoadAd made by the listener is kept for the next update.
    isLoadingAd_ = false;
    if (onLoadAdsFinished_) onLoadAdsFinished_();
  }
}

void GoogleMobPlayAdsUnit::PlayAds() {
  if (!rewardedAd || !rewardedAd->IsLoaded()) return;
  // Clears the previous ad's reward, which would otherwise count for this one.
  isWatchAdSuccess_ = false;
  rewardedAd->Show();
}

ENGINE_DI_FACTORY(GoogleAdUnitIdFinder)
ENGINE_DI_FACTORY(GoogleMobPlayAdsUnit)

}  // namespace GameLogic::AdsSystem

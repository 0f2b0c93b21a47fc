#pragma once
// Network A's rewarded ads: one ad object loading or loaded at a time, replaced after every close; whether
// the ad was watched to the end is told 1.0 s after it closes.
#include <functional>
#include <memory>
#include <string>

#include "ads/units/play_ads_unit.h"
#include "engine/container/deps.h"
#include "framework/timer/time_event.h"

namespace Engine {
class IGoogleMobileAds;
class IRewardedAd;
}  // namespace Engine
namespace GameNetwork {
class AccountInfo;
}  // namespace GameNetwork

namespace GameLogic::AdsSystem {

struct AdsNetworkSetting;

// The unit id: the game's own while the server turns ads on, the network's test unit otherwise.
class GoogleAdUnitIdFinder {
 public:
  using Inject = Engine::DI::Deps<GameNetwork::AccountInfo, AdsNetworkSetting>;
  GoogleAdUnitIdFinder(std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
                       std::shared_ptr<const AdsNetworkSetting> setting)
      : accountInfo_(std::move(accountInfo)), setting_(std::move(setting)) {}
  std::string GetAdUnitId() const;

 private:
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  std::shared_ptr<const AdsNetworkSetting> setting_;
};
ENGINE_DI_FACTORY_DECL(GoogleAdUnitIdFinder)

class GoogleMobPlayAdsUnit : public IPlayAdsUnit {
 public:
  using Inject = Engine::DI::Deps<GoogleAdUnitIdFinder, Engine::IGoogleMobileAds>;
  GoogleMobPlayAdsUnit(std::shared_ptr<GoogleAdUnitIdFinder> googleAdUnitIdFinder,
                       std::shared_ptr<Engine::IGoogleMobileAds> service);
  void RegisterOnAdFinishedEvent(std::function<void()> action) override { onAdFinished_ = std::move(action); }
  void RegisterOnAdNotFinishedEvent(std::function<void()> action) override {
    onAdNotFinished_ = std::move(action);
  }
  void RegisterOnLoadAdsFinishedEvent(std::function<void()> action) override {
    onLoadAdsFinished_ = std::move(action);
  }
  void LoadAd() override { isLoadingAd_ = true; }
  // Shows a loaded ad; without one nothing happens.
  void PlayAds() override;
  void OnPause() override {}
  void OnResume() override {}
  void OnUpdate(float deltaTime) override;
  void RegisterWriteLogTextEvent(std::function<void(const std::string&)>) override {}
  // A new ad object for the unit id, loading.
  void InitializeAdsStatus() override;

 private:
  void HandleRewardedAdClosed_();
  void CheckWatchAdResult_();

  GameFramework::Timer::EventInvoker eventInvoker_;
  std::shared_ptr<GoogleAdUnitIdFinder> googleAdUnitIdFinder_;
  std::shared_ptr<Engine::IGoogleMobileAds> service_;
  std::shared_ptr<Engine::IRewardedAd> rewardedAd;
  std::function<void()> onAdFinished_;
  std::function<void()> onAdNotFinished_;
  std::function<void()> onLoadAdsFinished_;
  std::string adUnitId_;
  bool isLoadingAd_ = false;
  bool isWatchAdSuccess_ = false;
};
ENGINE_DI_FACTORY_DECL(GoogleMobPlayAdsUnit)

}  // namespace GameLogic::AdsSystem

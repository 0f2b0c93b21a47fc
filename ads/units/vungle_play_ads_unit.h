#pragma once
// Network B's rewarded placement: polls every 2 s after initialisation until the placement is available,
// loads again whenever the ad window opens, and reports at most one "finished" per load.
#include <functional>
#include <memory>
#include <string>

#include "ads/units/play_ads_unit.h"
#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace Engine {
class IVungleAds;
class Runtime;
}  // namespace Engine

namespace GameLogic::AdsSystem {

struct AdsNetworkSetting;

class VunglePlayAdsUnit : public IPlayAdsUnit {
 public:
  using Inject = Engine::DI::Deps<Engine::IVungleAds, AdsNetworkSetting, Engine::Runtime>;
  VunglePlayAdsUnit(std::shared_ptr<Engine::IVungleAds> service,
                    std::shared_ptr<const AdsNetworkSetting> setting,
                    std::shared_ptr<Engine::Runtime> runtime);
  void RegisterOnAdFinishedEvent(std::function<void()> action) override { onAdFinished_ = std::move(action); }
  void RegisterOnAdNotFinishedEvent(std::function<void()> action) override {
    onAdNotFinished_ = std::move(action);
  }
  void RegisterOnLoadAdsFinishedEvent(std::function<void()> action) override {
    onLoadAdsFinished_ = std::move(action);
  }
  void LoadAd() override;
  void PlayAds() override;
  void OnPause() override;
  void OnResume() override;
  void OnUpdate(float deltaTime) override;
  void RegisterWriteLogTextEvent(std::function<void(const std::string&)> action) override {
    onLogTriggered_ = std::move(action);
  }
  void InitializeAdsStatus() override;

 private:
  void OnAdFinished_(bool isCompletedView);
  void CheckPreload_();
  // The device time, the message and a line break, to the log listener and the log.
  void DebugLog_(const std::string& message);

  std::shared_ptr<Engine::IVungleAds> service_;
  std::shared_ptr<const AdsNetworkSetting> setting_;
  std::shared_ptr<Engine::Runtime> runtime_;
  std::string appID;
  std::string adId_;
  bool canCompletedView_ = false;
  bool canLoadAds_ = false;
  bool isInitializeFinished_ = false;
  float passingLoadingAdTime_ = 0;
  float loadingAdTimeDuration_ = 2.0f;
  std::function<void()> onAdFinished_;
  std::function<void()> onAdNotFinished_;
  std::function<void()> onLoadAdsFinished_;
  std::function<void(const std::string&)> onLogTriggered_;
  Engine::Subscription alive_;
};
ENGINE_DI_FACTORY_DECL(VunglePlayAdsUnit)

}  // namespace GameLogic::AdsSystem

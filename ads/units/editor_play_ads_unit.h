/*
 * Stores the listeners and the flags that the simulated play reads. Registering replaces a
 * listener; LoadAd calls its listener directly, while PlayAds reaches the other two through the
 * timer that OnUpdate drives. The remaining interface calls do nothing, as there is no network to
 * pause, start or log.
 */
#pragma once
// Simulated ads for the editor: each plays for 0.5 s and they alternate "not finished", "finished", ...
#include <functional>

#include "ads/units/play_ads_unit.h"
#include "engine/container/deps.h"
#include "framework/timer/time_event.h"

namespace GameLogic::AdsSystem {

class EditorPlayAdsUnit : public IPlayAdsUnit {
 public:
  void RegisterOnAdFinishedEvent(std::function<void()> action) override {
    onAdPlaySuccessEvent_ = std::move(action);
  }
  void RegisterOnAdNotFinishedEvent(std::function<void()> action) override {
    onAdPlayFailedEvent_ = std::move(action);
  }
  void RegisterOnLoadAdsFinishedEvent(std::function<void()> action) override {
    onLoadFinishedEvent_ = std::move(action);
  }
  void LoadAd() override;
  void PlayAds() override;
  void OnPause() override {}
  void OnResume() override {}
  void OnUpdate(float deltaTime) override;
  void RegisterWriteLogTextEvent(std::function<void(const std::string&)>) override {}
  void InitializeAdsStatus() override {}
  // Sets the outcome of the next ending only: after true comes one success, then a failure, since
  // each ending flips the flag.
  void SetIsAdFinished(bool finished) { isAdCompletePlayFinished_ = finished; }

 private:
  void OnMockPlayEnded_();

  GameFramework::Timer::EventInvoker eventInvoker_;
  std::function<void()> onAdPlaySuccessEvent_;
  std::function<void()> onAdPlayFailedEvent_;
  std::function<void()> onLoadFinishedEvent_;
  bool isAdCompletePlayFinished_ = false;
  bool isPlayingAd_ = false;
  // In seconds, counted from the deltaTime passed to OnUpdate.
  float mockAdsPlayingDurationTime_ = 0.5f;
};
ENGINE_DI_FACTORY_DECL(EditorPlayAdsUnit)

}  // namespace GameLogic::AdsSystem

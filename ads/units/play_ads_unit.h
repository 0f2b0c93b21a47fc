#pragma once
// One source of rewarded ads behind the ad window: a network or the editor's simulation.
#include <functional>
#include <string>

namespace GameLogic::AdsSystem {

// Also the unit's index in the ad window's list.
enum class SelectAdType : int { Editor = 0, Google = 1, Vungle = 2 };

const char* SelectAdTypeName(SelectAdType type);

class IPlayAdsUnit {
 public:
  virtual ~IPlayAdsUnit() = default;
  // The ad was watched to the end (replaces the earlier listener).
  virtual void RegisterOnAdFinishedEvent(std::function<void()> action) = 0;
  // The ad was closed early or could not be shown.
  virtual void RegisterOnAdNotFinishedEvent(std::function<void()> action) = 0;
  // An ad is ready to play.
  virtual void RegisterOnLoadAdsFinishedEvent(std::function<void()> action) = 0;
  virtual void LoadAd() = 0;
  virtual void PlayAds() = 0;
  virtual void OnPause() = 0;
  virtual void OnResume() = 0;
  virtual void OnUpdate(float deltaTime) = 0;
  // Where the unit's developer log lines go (only network B writes any).
  virtual void RegisterWriteLogTextEvent(std::function<void(const std::string&)> action) = 0;
  // Once at login completion (network A: again after every close).
  virtual void InitializeAdsStatus() = 0;
};

}  // namespace GameLogic::AdsSystem

#pragma once
// The ad window's presenter: keeps the three ad units (indexed by SelectAdType) and works with the current
// one.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/units/play_ads_unit.h"
#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameLogic::AdsSystem {

class EditorPlayAdsUnit;
class GoogleMobPlayAdsUnit;
class IAdsUIView;
class VunglePlayAdsUnit;
class WatchAdsRecorder;

class AdsUIPresenter {
 public:
  using Inject = Engine::DI::Deps<WatchAdsRecorder, IAdsUIView, EditorPlayAdsUnit, GoogleMobPlayAdsUnit,
                                  VunglePlayAdsUnit>;
  AdsUIPresenter(std::shared_ptr<WatchAdsRecorder> watchAdsRecorder, std::shared_ptr<IAdsUIView> view,
                 std::shared_ptr<EditorPlayAdsUnit> editor, std::shared_ptr<GoogleMobPlayAdsUnit> google,
                 std::shared_ptr<VunglePlayAdsUnit> vungle);
  virtual ~AdsUIPresenter() = default;
  virtual void SelectAdType(AdsSystem::SelectAdType type) { adType_ = type; }
  AdsSystem::SelectAdType CurrentAdType() const { return adType_; }
  // The play button plays the BestYes sound, the exit button No; then their listeners run.
  virtual void SetUp();
  // Every unit, in list order.
  virtual void InitializeAds();
  void RegisterOnPlayAdsButtonClickEvent(std::function<void()> action) {
    onPlayAdsButtonClickEvent_ = std::move(action);
  }
  void RegisterOnExitButtonClickEvent(std::function<void()> action) {
    onExitButtonClickEvent_ = std::move(action);
  }
  // Each hands the action to every unit.
  void RegisterOnAdFinishedEvent(const std::function<void()>& action);
  void RegisterOnAdNotFinishedEvent(const std::function<void()>& action);
  void RegisterOnLoadAdsFinished(const std::function<void()>& action);
  void RegisterWriteLogTextEvent(const std::function<void(const std::string&)>& action);
  // The current unit plays; the recorder notes its network.
  void PlayAds();
  virtual void OnPause();
  virtual void OnResume();
  void OpenAdsButton();
  void CloseAdsButton();
  void SetRemainWatchTime(int amount);
  // The current unit loads, the window opens.
  void Open();
  virtual void Close();
  void OnUpdate(float deltaTime);

 private:
  IPlayAdsUnit& Current_() const { return *allAdsUnit_[static_cast<int>(adType_)]; }

  std::shared_ptr<WatchAdsRecorder> watchAdsRecorder_;
  std::shared_ptr<IAdsUIView> view_;
  std::vector<std::shared_ptr<IPlayAdsUnit>> allAdsUnit_;
  std::function<void()> onPlayAdsButtonClickEvent_;
  std::function<void()> onExitButtonClickEvent_;
  AdsSystem::SelectAdType adType_ = AdsSystem::SelectAdType::Editor;
  Engine::Subscription playClick_;
  Engine::Subscription exitClick_;
};
ENGINE_DI_FACTORY_DECL(AdsUIPresenter)

}  // namespace GameLogic::AdsSystem

#pragma once
// The rewarded ads' parts of the main scene's loading end: the network rotation, and the ad button's first
// state and timer (stand-ins: each records its calls).
#include <memory>
#include <string>
#include <vector>

#include "ads/units/play_ads_unit.h"
#include "engine/container/deps.h"
#include "framework/call_recorder.h"

namespace GameLogic::AdsSystem {

class GetAdSettingProtocolHolder;

class AdsUIInitializer : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit AdsUIInitializer(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("AdsUIInitializer", std::move(recorder)) {}
  virtual void InitializeAdButtonActive() { Record_("InitializeAdButtonActive"); }
};
ENGINE_DI_FACTORY_DECL(AdsUIInitializer)

class AdsUIButtonTimer : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit AdsUIButtonTimer(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("AdsUIButtonTimer", std::move(recorder)) {}
  virtual void StartTimer() { Record_("StartTimer"); }
};
ENGINE_DI_FACTORY_DECL(AdsUIButtonTimer)

// One rotation entry: this many ads in a row from this network.
struct SwitchAdPlatformData {
  AdsSystem::SelectAdType SelectAdType = AdsSystem::SelectAdType::Vungle;
  int MaximumWatchAmount = 0;
};

// Which network plays the next ad: network B's count of ads, then network A's, round and round, as the
// server's ad settings give them.
class AdsPlatformSwitcher {
 public:
  using Inject = Engine::DI::Deps<GetAdSettingProtocolHolder>;
  explicit AdsPlatformSwitcher(std::shared_ptr<GetAdSettingProtocolHolder> getAdSettingProtocolHolder);
  virtual ~AdsPlatformSwitcher() = default;
  // Builds the rotation from the server's counts (once the ad settings arrived).
  virtual void Initialize();
  // After each finished ad: counts it against the current entry and returns the network of the next ad.
  virtual SelectAdType GetCurrentAdType();

 private:
  void LoadEntry_();
  void IncreaseNextLoop_();

  std::shared_ptr<GetAdSettingProtocolHolder> getAdSettingProtocolHolder_;
  SelectAdType selectAdType_ = SelectAdType::Vungle;
  int remainAdAmount_ = 0;
  int currentLoopIndex_ = 0;
  std::vector<SwitchAdPlatformData> switchAdPlatformData_;
};
ENGINE_DI_FACTORY_DECL(AdsPlatformSwitcher)

}  // namespace GameLogic::AdsSystem

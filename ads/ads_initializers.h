#pragma once
// The rewarded ads' parts of the main scene's loading end. Stand-ins: each records its calls.
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"

namespace GameLogic::AdsSystem {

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

class AdsPlatformSwitcher : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit AdsPlatformSwitcher(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("AdsPlatformSwitcher", std::move(recorder)) {}
  virtual void Initialize() { Record_("Initialize"); }
};
ENGINE_DI_FACTORY_DECL(AdsPlatformSwitcher)

}  // namespace GameLogic::AdsSystem

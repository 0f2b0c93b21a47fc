#pragma once
// The facility features the pet room sets up and ticks. Stand-ins: each records its calls.
#include <fmt/format.h>

#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "framework/bases/recording_services.h"

namespace GameLogic::FacilitySystem {

class FacilitySetter : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit FacilitySetter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("FacilitySetter", std::move(recorder)) {}
  virtual void SetUp(int facilityAreaAmount) { Record_(fmt::format("SetUp({})", facilityAreaAmount)); }
};
ENGINE_DI_FACTORY_DECL(FacilitySetter)

STAND_IN_RECORDING_SERVICE(EnterFacilityModeButtonSetter, GameFramework::RecordingSetUpService)

class AreaUnLocker : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit AreaUnLocker(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("AreaUnLocker", std::move(recorder)) {}
  virtual void SetUp() { Record_("SetUp"); }
  virtual void AddTime(float deltaTime) { Record_(fmt::format("AddTime({})", deltaTime)); }
  virtual void UnLock() { Record_("UnLock"); }
  // The action run when an unlock's answer has been applied; replaces the earlier one.
  virtual Engine::Subscription RegisterOnUnlockProtocolReceivedEvent(std::function<void()> action) {
    return onUnlockProtocolReceivedEvent_.Register(std::move(action));
  }
  // What the unlock's answer would run (tests).
  virtual void InvokeUnlockProtocolReceived() { onUnlockProtocolReceivedEvent_.Invoke(); }

 private:
  Engine::SingleListener<> onUnlockProtocolReceivedEvent_;
};
ENGINE_DI_FACTORY_DECL(AreaUnLocker)

class FacilityHomePageSetter : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit FacilityHomePageSetter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("FacilityHomePageSetter", std::move(recorder)) {}
  virtual void SetUp() { Record_("SetUp"); }
  virtual void OnUpdate() { Record_("OnUpdate"); }
};
ENGINE_DI_FACTORY_DECL(FacilityHomePageSetter)

STAND_IN_RECORDING_SERVICE(FacilityBagSetter, GameFramework::RecordingLoopService)

STAND_IN_RECORDING_SERVICE(FacilityPanelFacade, GameFramework::RecordingUpdateService)

STAND_IN_RECORDING_SERVICE(RotateFacilityPresenter, GameFramework::RecordingSetUpService)

STAND_IN_RECORDING_SERVICE(BackgroundBagSetter, GameFramework::RecordingSetUpService)

STAND_IN_RECORDING_SERVICE(BuildBgFactory, GameFramework::RecordingSetUpService)

STAND_IN_RECORDING_SERVICE(BackgroundPanelHandler, GameFramework::RecordingUpdateService)

STAND_IN_RECORDING_SERVICE(RunToBgAreaSetter, GameFramework::RecordingSetUpService)

STAND_IN_RECORDING_SERVICE(FacilityMarkLockViewer, GameFramework::RecordingSetUpService)

STAND_IN_RECORDING_SERVICE(SwitchAreaSetter, GameFramework::RecordingSetUpService)

class FacilityStatusInitializer : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit FacilityStatusInitializer(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("FacilityStatusInitializer", std::move(recorder)) {}
  virtual void InitializeAllFacilityStatus() { Record_("InitializeAllFacilityStatus"); }
};
ENGINE_DI_FACTORY_DECL(FacilityStatusInitializer)

}  // namespace GameLogic::FacilitySystem

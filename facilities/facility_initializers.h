#pragma once
// The facilities' parts of the main scene's loading end. Stand-ins: each records its calls.
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"

namespace GameLogic::FacilitySystem {

class PlayerOwnedFacilityInfoInitializer : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit PlayerOwnedFacilityInfoInitializer(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("PlayerOwnedFacilityInfoInitializer", std::move(recorder)) {}
  virtual void InitializePlayerOwnedFacilityInfo() { Record_("InitializePlayerOwnedFacilityInfo"); }
};
ENGINE_DI_FACTORY_DECL(PlayerOwnedFacilityInfoInitializer)

class GetPlayerAreaSlotInfoInitializer : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit GetPlayerAreaSlotInfoInitializer(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("GetPlayerAreaSlotInfoInitializer", std::move(recorder)) {}
  virtual void InitializeGetPlayerAreaSlotInfoReceiverData() {
    Record_("InitializeGetPlayerAreaSlotInfoReceiverData");
  }
};
ENGINE_DI_FACTORY_DECL(GetPlayerAreaSlotInfoInitializer)

class NewFacilityAreaHintRecorder : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit NewFacilityAreaHintRecorder(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("NewFacilityAreaHintRecorder", std::move(recorder)) {}
  virtual void InitializeNewFacilityHintStatusData() { Record_("InitializeNewFacilityHintStatusData"); }
};
ENGINE_DI_FACTORY_DECL(NewFacilityAreaHintRecorder)

class AreaButtonInitializer : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit AreaButtonInitializer(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("AreaButtonInitializer", std::move(recorder)) {}
  virtual void SetFunctionButtonActive() { Record_("SetFunctionButtonActive"); }
};
ENGINE_DI_FACTORY_DECL(AreaButtonInitializer)

class FacilityStoreSetter : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit FacilityStoreSetter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("FacilityStoreSetter", std::move(recorder)) {}
  virtual void SetUp() { Record_("SetUp"); }
};
ENGINE_DI_FACTORY_DECL(FacilityStoreSetter)

class BackgroundStoreSetter : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit BackgroundStoreSetter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("BackgroundStoreSetter", std::move(recorder)) {}
  virtual void SetUp() { Record_("SetUp"); }
};
ENGINE_DI_FACTORY_DECL(BackgroundStoreSetter)

class FacilityHintViewHandler : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit FacilityHintViewHandler(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("FacilityHintViewHandler", std::move(recorder)) {}
  virtual void CheckFacilityButtonHintActive() { Record_("CheckFacilityButtonHintActive"); }
};
ENGINE_DI_FACTORY_DECL(FacilityHintViewHandler)

class NewFacilityHintHandler : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit NewFacilityHintHandler(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("NewFacilityHintHandler", std::move(recorder)) {}
  virtual void CheckNewFacilityHintActivation() { Record_("CheckNewFacilityHintActivation"); }
  virtual void WriteNewFacility(int facilityId) {
    Record_("WriteNewFacility(" + std::to_string(facilityId) + ")");
  }
};
ENGINE_DI_FACTORY_DECL(NewFacilityHintHandler)

}  // namespace GameLogic::FacilitySystem

#pragma once
// The apparel's parts of the main scene's loading end. Stand-ins: each records its calls.
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"

namespace GameLogic::ApparelSystem {

class PetApparelInitializer : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit PetApparelInitializer(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("PetApparelInitializer", std::move(recorder)) {}
  virtual void InitializePetApparelData() { Record_("InitializePetApparelData"); }
};
ENGINE_DI_FACTORY_DECL(PetApparelInitializer)

class NewApparelHintRegulator : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit NewApparelHintRegulator(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("NewApparelHintRegulator", std::move(recorder)) {}
  virtual void RegulateHolderData() { Record_("RegulateHolderData"); }
};
ENGINE_DI_FACTORY_DECL(NewApparelHintRegulator)

class NewApparelHintStatusHandler : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit NewApparelHintStatusHandler(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("NewApparelHintStatusHandler", std::move(recorder)) {}
  virtual void InitializeNewApparelHintStatusData() { Record_("InitializeNewApparelHintStatusData"); }
  virtual void AddNewApparelInData(int petId, int apparelType, int apparelId) {
    Record_("AddNewApparelInData(" + std::to_string(petId) + "," + std::to_string(apparelType) + "," +
            std::to_string(apparelId) + ")");
  }
  virtual void AddNewPet(int petId) { Record_("AddNewPet(" + std::to_string(petId) + ")"); }
  // Answers that the cat wears everything it owns: no new-apparel hint.
  virtual bool IsPetUseAllApparels(int petId) {
    Record_("IsPetUseAllApparels(" + std::to_string(petId) + ")");
    return true;
  }
};
ENGINE_DI_FACTORY_DECL(NewApparelHintStatusHandler)

class ApparelUIFacade : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit ApparelUIFacade(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("ApparelUIFacade", std::move(recorder)) {}
  virtual void ClosePetCustomizeCamera() { Record_("ClosePetCustomizeCamera"); }
};
ENGINE_DI_FACTORY_DECL(ApparelUIFacade)

class OpenSelectPetNewApparelHintHandler : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit OpenSelectPetNewApparelHintHandler(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("OpenSelectPetNewApparelHintHandler", std::move(recorder)) {}
  virtual void CheckPetRoomUIApparelHint() { Record_("CheckPetRoomUIApparelHint"); }
};
ENGINE_DI_FACTORY_DECL(OpenSelectPetNewApparelHintHandler)

}  // namespace GameLogic::ApparelSystem

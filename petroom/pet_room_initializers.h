#pragma once
// The pet room's parts of the main scene's loading end.
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"
#include "petroom/login/pet_login_initializers.h"

namespace GameLogic::PetRoomSystem {

// Stand-in until its feature lands: records its calls.
class PetRoomInitializer : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit PetRoomInitializer(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("PetRoomInitializer", std::move(recorder)) {}
  void InitializePetRoomData() { Record_("InitializePetRoomData"); }
};
ENGINE_DI_FACTORY_DECL(PetRoomInitializer)

// Stand-in until its feature lands: records its calls.
class PlayerOwnedBgObjectInfoInitializer : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit PlayerOwnedBgObjectInfoInitializer(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("PlayerOwnedBgObjectInfoInitializer", std::move(recorder)) {}
  void InitializePlayerOwnedBgObjectInfo() { Record_("InitializePlayerOwnedBgObjectInfo"); }
};
ENGINE_DI_FACTORY_DECL(PlayerOwnedBgObjectInfoInitializer)

// Stand-in until its feature lands: records its calls.
class ActivityButtonFacade : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit ActivityButtonFacade(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("ActivityButtonFacade", std::move(recorder)) {}
  void OpenFreeMoveCameraMode() { Record_("OpenFreeMoveCameraMode"); }
};
ENGINE_DI_FACTORY_DECL(ActivityButtonFacade)

// Marks the parameters that get the room's state machine.
struct PetRoomStateMachine {};

}  // namespace GameLogic::PetRoomSystem

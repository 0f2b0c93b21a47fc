#pragma once
// The pet room's parts of the main scene's loading end.
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"
#include "petroom/login/pet_login_initializers.h"

namespace GameNetwork {
class IGetSceneObjectDefineTableProtocolHolder;
}
namespace GameLogic::FacilitySystem {
class GetPlayerOwnedBGObjectInfoProtocolHolder;
class BackgroundBagPresenter;
}  // namespace GameLogic::FacilitySystem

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

// Fills the background bag with the owned background objects: their available amounts (also 0) and the
// types the scene-object catalogue gives them.
class PlayerOwnedBgObjectInfoInitializer {
 public:
  using Inject = Engine::DI::Deps<FacilitySystem::GetPlayerOwnedBGObjectInfoProtocolHolder,
                                  FacilitySystem::BackgroundBagPresenter,
                                  GameNetwork::IGetSceneObjectDefineTableProtocolHolder>;
  PlayerOwnedBgObjectInfoInitializer(
      std::shared_ptr<FacilitySystem::GetPlayerOwnedBGObjectInfoProtocolHolder> ownedHolder,
      std::shared_ptr<FacilitySystem::BackgroundBagPresenter> backgroundBagPresenter,
      std::shared_ptr<GameNetwork::IGetSceneObjectDefineTableProtocolHolder> sceneObjectDefineHolder)
      : getPlayerOwnedBgObjectInfoProtocolHolder_(std::move(ownedHolder)),
        backgroundBagPresenter_(std::move(backgroundBagPresenter)),
        getSceneObjectDefineTableProtocolHolder_(std::move(sceneObjectDefineHolder)) {}
  void InitializePlayerOwnedBgObjectInfo();

 private:
  std::shared_ptr<FacilitySystem::GetPlayerOwnedBGObjectInfoProtocolHolder>
      getPlayerOwnedBgObjectInfoProtocolHolder_;
  std::shared_ptr<FacilitySystem::BackgroundBagPresenter> backgroundBagPresenter_;
  std::shared_ptr<GameNetwork::IGetSceneObjectDefineTableProtocolHolder>
      getSceneObjectDefineTableProtocolHolder_;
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

#pragma once
// The pet room's parts of the main scene's loading end.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"

namespace GameNetwork {
class IGetSceneObjectDefineTableProtocolHolder;
}
namespace GameLogic::FacilitySystem {
class GetPlayerOwnedBGObjectInfoProtocolHolder;
class BackgroundBagPresenter;
}  // namespace GameLogic::FacilitySystem

namespace GameLogic::PetRoomSystem {

class GetPlayerPetListProtocolHolder;
class PetRoomPresenter;

// Puts the cats the server's list places in room slots into those slots, once at the loading's end.
class PetRoomInitializer {
 public:
  using Inject = Engine::DI::Deps<PetRoomPresenter, GetPlayerPetListProtocolHolder>;
  PetRoomInitializer(std::shared_ptr<PetRoomPresenter> petRoomPresenter,
                     std::shared_ptr<GetPlayerPetListProtocolHolder> getPlayerPetListProtocolHolder);
  void InitializePetRoomData();

 private:
  std::shared_ptr<PetRoomPresenter> petRoomPresenter_;
  std::shared_ptr<GetPlayerPetListProtocolHolder> getPlayerPetListProtocolHolder_;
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
  virtual ~PlayerOwnedBgObjectInfoInitializer() = default;
  virtual void InitializePlayerOwnedBgObjectInfo();

 private:
  std::shared_ptr<FacilitySystem::GetPlayerOwnedBGObjectInfoProtocolHolder>
      getPlayerOwnedBgObjectInfoProtocolHolder_;
  std::shared_ptr<FacilitySystem::BackgroundBagPresenter> backgroundBagPresenter_;
  std::shared_ptr<GameNetwork::IGetSceneObjectDefineTableProtocolHolder>
      getSceneObjectDefineTableProtocolHolder_;
};
ENGINE_DI_FACTORY_DECL(PlayerOwnedBgObjectInfoInitializer)

// Marks the parameters that get the room's state machine.
struct PetRoomStateMachine {};

}  // namespace GameLogic::PetRoomSystem

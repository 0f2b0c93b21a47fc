/*
 * Declares the handler for a choice of slot, with SelectPet as its entry point and two private
 * steps that take the same slot number. The class works through seven shared collaborators handed
 * to the constructor and holds one listener that outside code can set. Forward declarations are
 * enough for the collaborators, since the header stores nothing but shared pointers to them.
 */
#pragma once
// Makes a room slot's cat the selected one: the shared record, the panel, the menu, the buttons and the
// pet camera.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameUI {
class PetCamera;
}
namespace GameLogic::PetRoomSystem {
class ActivityButtonPresenter;
class CompositePetViewContainer;
class GetPlayerPetListProtocolHolder;
}  // namespace GameLogic::PetRoomSystem

namespace GameLogic::PetSlotSystem {

class PetSlotButtonPresenter;
class SelectPetContent;
class SelectPetPresenter;

class SelectPetHandler {
 public:
  using Inject =
      Engine::DI::Deps<PetRoomSystem::GetPlayerPetListProtocolHolder, SelectPetContent, SelectPetPresenter,
                       PetRoomSystem::ActivityButtonPresenter, PetSlotButtonPresenter, GameUI::PetCamera,
                       PetRoomSystem::CompositePetViewContainer>;
  // The parameters follow the order of the types in Inject, so the two lists have to be changed
  // together.
  SelectPetHandler(std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petListHolder,
                   std::shared_ptr<SelectPetContent> content, std::shared_ptr<SelectPetPresenter> presenter,
                   std::shared_ptr<PetRoomSystem::ActivityButtonPresenter> activityButtonPresenter,
                   std::shared_ptr<PetSlotButtonPresenter> petSlotButtonPresenter,
                   std::shared_ptr<GameUI::PetCamera> petCamera,
                   std::shared_ptr<PetRoomSystem::CompositePetViewContainer> pets);
  // Can be defaulted while the members' types are still incomplete, because a shared_ptr fixes its
  // deleter when it first takes the object.
  virtual ~SelectPetHandler() = default;
  virtual void SelectPet(int slot);
  // Replaces the one action run at the end of every selection.
  Engine::Subscription RegisterOnSelectEvent(std::function<void()> action) {
    // The caller receives the subscription; the handler keeps none of its own.
    return onSelectAction_.Register(std::move(action));
  }

 private:
  void SetPetIdInContent_(int slot);
  void LookAtPet_(int slot);

  std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> getPlayerPetListProtocolHolder_;
  std::shared_ptr<SelectPetContent> selectPetContent_;
  std::shared_ptr<SelectPetPresenter> selectPetPresenter_;
  std::shared_ptr<PetRoomSystem::ActivityButtonPresenter> activityButtonPresenter_;
  std::shared_ptr<PetSlotButtonPresenter> petSlotButtonPresenter_;
  std::shared_ptr<GameUI::PetCamera> petCamera_;
  std::shared_ptr<PetRoomSystem::CompositePetViewContainer> pets_;
  Engine::SingleListener<> onSelectAction_;
};
ENGINE_DI_FACTORY_DECL(SelectPetHandler)

}  // namespace GameLogic::PetSlotSystem

#pragma once
// Showing and hiding the room as a whole: its root with the cats in it, and the room's return from a
// mini-game.
#include <memory>

#include "engine/container/deps.h"

namespace GameUI {
class GameCanvas;
struct PetRoomCanvasTag;
}  // namespace GameUI
namespace GameLogic::FacilitySystem {
class FacilityStatusInitializer;
}
namespace GameLogic::PetBubbleSystem {
class PetAwardCreditEventHandler;
}
namespace GameLogic::PetSlotSystem {
class SelectPetControl;
}

namespace GameLogic::PetRoomSystem {

class CompositePetViewContainer;
class GetPlayerPetListProtocolHolder;
class PetRoomRoot;
class PetStatusInitializer;
class TouchScreenSwitcher;

class PetRoomRootHandler {
 public:
  using Inject = Engine::DI::Deps<PetRoomRoot, CompositePetViewContainer, GetPlayerPetListProtocolHolder>;
  PetRoomRootHandler(std::shared_ptr<PetRoomRoot> rootView,
                     std::shared_ptr<CompositePetViewContainer> compositePetViewContainer,
                     std::shared_ptr<GetPlayerPetListProtocolHolder> getPlayerPetListProtocolHolder);
  // The root active and the cats of the filled slots shown.
  void Open();
  // The root inactive and every cat hidden, when the player leaves for a mini-game.
  void Close();

 private:
  std::shared_ptr<PetRoomRoot> rootView_;
  std::shared_ptr<CompositePetViewContainer> compositePetViewContainer_;
  std::shared_ptr<GetPlayerPetListProtocolHolder> getPlayerPetListProtocolHolder_;
};
ENGINE_DI_FACTORY_DECL(PetRoomRootHandler)

class DisplayPetRoomFacade {
 public:
  using Inject =
      Engine::DI::Deps<PetRoomRootHandler, FacilitySystem::FacilityStatusInitializer, PetStatusInitializer,
                       TouchScreenSwitcher, PetBubbleSystem::PetAwardCreditEventHandler,
                       PetSlotSystem::SelectPetControl,
                       Engine::DI::Tagged<GameUI::GameCanvas, GameUI::PetRoomCanvasTag>>;
  DisplayPetRoomFacade(
      std::shared_ptr<PetRoomRootHandler> petRoomRootHandler,
      std::shared_ptr<FacilitySystem::FacilityStatusInitializer> facilityStatusInitializer,
      std::shared_ptr<PetStatusInitializer> petStatusInitializer,
      std::shared_ptr<TouchScreenSwitcher> touchScreenSwitcher,
      std::shared_ptr<PetBubbleSystem::PetAwardCreditEventHandler> petAwardCreditEventHandler,
      std::shared_ptr<PetSlotSystem::SelectPetControl> selectPetControl,
      std::shared_ptr<GameUI::GameCanvas> petRoomCanvas);
  // Virtual where other features' tests stand a recording facade in.
  virtual ~DisplayPetRoomFacade() = default;
  // The room again after a mini-game: root and cats, facilities, cats back to area 0, touch, the selected
  // cat's experience, the room's canvas and the coin-bubble timers.
  virtual void ShowPetRoom();

 private:
  std::shared_ptr<PetRoomRootHandler> petRoomRootHandler_;
  std::shared_ptr<FacilitySystem::FacilityStatusInitializer> facilityStatusInitializer_;
  std::shared_ptr<PetStatusInitializer> petStatusInitializer_;
  std::shared_ptr<TouchScreenSwitcher> touchScreenSwitcher_;
  std::shared_ptr<PetBubbleSystem::PetAwardCreditEventHandler> petAwardCreditEventHandler_;
  std::shared_ptr<PetSlotSystem::SelectPetControl> selectPetControl_;
  std::shared_ptr<GameUI::GameCanvas> petRoomCanvas_;
};
ENGINE_DI_FACTORY_DECL(DisplayPetRoomFacade)

}  // namespace GameLogic::PetRoomSystem

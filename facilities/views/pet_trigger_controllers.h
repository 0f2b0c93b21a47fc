#pragma once
// The facility feature's binding of the cats' dock and mutual triggers: each collects the dock trigger of
// every area of the area group, in area order, and hands them with the room's cats to the pet room's setter.
#include <memory>
#include <vector>

#include "engine/container/deps.h"

namespace GameLogic::PetRoomSystem {
class CompositePetViewContainer;
class PetDockTriggerHandler;
class PetDockTriggerSetter;
class PetDockTriggerView;
class PetMutualTriggerSetter;
}  // namespace GameLogic::PetRoomSystem

namespace GameLogic::FacilitySystem {

class AreaGroupSlot;

// The areas' dock triggers, in area order.
std::vector<PetRoomSystem::PetDockTriggerView*> AreaDockTriggerViews(const AreaGroupSlot& areaGroupSlot);

class PetDockTriggerController {
 public:
  using Inject = Engine::DI::Deps<AreaGroupSlot, PetRoomSystem::CompositePetViewContainer,
                                  PetRoomSystem::PetDockTriggerHandler>;
  PetDockTriggerController(std::shared_ptr<AreaGroupSlot> areaGroupSlot,
                           std::shared_ptr<PetRoomSystem::CompositePetViewContainer> cats,
                           std::shared_ptr<PetRoomSystem::PetDockTriggerHandler> handler);
  ~PetDockTriggerController();
  // A cat entering an area's trigger goes to the dock trigger handler.
  void SetUp();

 private:
  std::shared_ptr<AreaGroupSlot> areaGroupSlot_;
  std::shared_ptr<PetRoomSystem::CompositePetViewContainer> cats_;
  std::shared_ptr<PetRoomSystem::PetDockTriggerHandler> handler_;
  std::unique_ptr<PetRoomSystem::PetDockTriggerSetter> setter_;
};
ENGINE_DI_FACTORY_DECL(PetDockTriggerController)

class PetMutualTriggerController {
 public:
  using Inject = Engine::DI::Deps<AreaGroupSlot, PetRoomSystem::CompositePetViewContainer>;
  PetMutualTriggerController(std::shared_ptr<AreaGroupSlot> areaGroupSlot,
                             std::shared_ptr<PetRoomSystem::CompositePetViewContainer> cats);
  ~PetMutualTriggerController();
  // Two cats bumping into each other release every area whose trigger holds one of the room's cats.
  void SetUp();

 private:
  std::shared_ptr<AreaGroupSlot> areaGroupSlot_;
  std::shared_ptr<PetRoomSystem::CompositePetViewContainer> cats_;
  std::unique_ptr<PetRoomSystem::PetMutualTriggerSetter> setter_;
};
ENGINE_DI_FACTORY_DECL(PetMutualTriggerController)

}  // namespace GameLogic::FacilitySystem

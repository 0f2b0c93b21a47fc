#pragma once
// The facility feature's binding of the cats' dock and mutual triggers. Stand-ins: each takes the dock
// trigger views it is given (one per facility area; the room has none placed) and makes and sets up its
// setter.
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

class PetDockTriggerController {
 public:
  using Inject =
      Engine::DI::Deps<PetRoomSystem::CompositePetViewContainer, PetRoomSystem::PetDockTriggerHandler>;
  PetDockTriggerController(std::shared_ptr<PetRoomSystem::CompositePetViewContainer> cats,
                           std::shared_ptr<PetRoomSystem::PetDockTriggerHandler> handler);
  ~PetDockTriggerController();
  void SetDockTriggerViews(std::vector<PetRoomSystem::PetDockTriggerView*> views) {
    views_ = std::move(views);
  }
  void BindTrigger();

 private:
  std::shared_ptr<PetRoomSystem::CompositePetViewContainer> cats_;
  std::shared_ptr<PetRoomSystem::PetDockTriggerHandler> handler_;
  std::vector<PetRoomSystem::PetDockTriggerView*> views_;
  std::unique_ptr<PetRoomSystem::PetDockTriggerSetter> setter_;
};
ENGINE_DI_FACTORY_DECL(PetDockTriggerController)

class PetMutualTriggerController {
 public:
  using Inject = Engine::DI::Deps<PetRoomSystem::CompositePetViewContainer>;
  explicit PetMutualTriggerController(std::shared_ptr<PetRoomSystem::CompositePetViewContainer> cats);
  ~PetMutualTriggerController();
  void SetDockTriggerViews(std::vector<PetRoomSystem::PetDockTriggerView*> views) {
    views_ = std::move(views);
  }
  void BindTrigger();

 private:
  std::shared_ptr<PetRoomSystem::CompositePetViewContainer> cats_;
  std::vector<PetRoomSystem::PetDockTriggerView*> views_;
  std::unique_ptr<PetRoomSystem::PetMutualTriggerSetter> setter_;
};
ENGINE_DI_FACTORY_DECL(PetMutualTriggerController)

}  // namespace GameLogic::FacilitySystem

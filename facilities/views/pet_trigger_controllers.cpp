#include "facilities/views/pet_trigger_controllers.h"

#include "engine/container/factory.h"
#include "petroom/docks/pet_dock_trigger_handler.h"
#include "petroom/views/composite_pet_view_container.h"

namespace GameLogic::FacilitySystem {

PetDockTriggerController::PetDockTriggerController(
    std::shared_ptr<PetRoomSystem::CompositePetViewContainer> cats,
    std::shared_ptr<PetRoomSystem::PetDockTriggerHandler> handler)
    : cats_(std::move(cats)), handler_(std::move(handler)) {}

PetDockTriggerController::~PetDockTriggerController() = default;

void PetDockTriggerController::BindTrigger() {
  setter_ = std::make_unique<PetRoomSystem::PetDockTriggerSetter>(cats_, views_, handler_);
  setter_->SetUp();
}

PetMutualTriggerController::PetMutualTriggerController(
    std::shared_ptr<PetRoomSystem::CompositePetViewContainer> cats)
    : cats_(std::move(cats)) {}

PetMutualTriggerController::~PetMutualTriggerController() = default;

void PetMutualTriggerController::BindTrigger() {
  setter_ = std::make_unique<PetRoomSystem::PetMutualTriggerSetter>(cats_, views_);
  setter_->SetUp();
}

ENGINE_DI_FACTORY(PetDockTriggerController)
ENGINE_DI_FACTORY(PetMutualTriggerController)

}  // namespace GameLogic::FacilitySystem

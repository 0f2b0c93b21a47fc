/*
 * Two controllers tie the dock triggers of the area group to the room's cats. Their constructors
 * only store the shared collaborators; the work starts in SetUp, which gathers the triggers,
 * builds a setter from them and runs it at once. The controller owns the setter, which stays alive
 * until the controller is destroyed or SetUp is called again.
 */
#include "facilities/views/pet_trigger_controllers.h"

#include "engine/container/factory.h"
#include "facilities/areas/area_group_slot.h"
#include "facilities/facility/area_views.h"
#include "petroom/docks/pet_dock_trigger_handler.h"
#include "petroom/views/composite_pet_view_container.h"

namespace GameLogic::FacilitySystem {

std::vector<PetRoomSystem::PetDockTriggerView*> AreaDockTriggerViews(const AreaGroupSlot& areaGroupSlot) {
  std::vector<PetRoomSystem::PetDockTriggerView*> triggers;
  // Adds one entry per view just as the view returns it, so list positions follow the view order.
  for (auto* view : areaGroupSlot.GetAllFacilityStatusSettingViews())
    triggers.push_back(view->GetPetDockTriggerView());
  return triggers;
}

PetDockTriggerController::PetDockTriggerController(
    std::shared_ptr<AreaGroupSlot> areaGroupSlot,
    std::shared_ptr<PetRoomSystem::CompositePetViewContainer> cats,
    std::shared_ptr<PetRoomSystem::PetDockTriggerHandler> handler)
    : areaGroupSlot_(std::move(areaGroupSlot)), cats_(std::move(cats)), handler_(std::move(handler)) {}

// Defined here because the header only forward-declares the setter, and unique_ptr needs the
// complete type to delete it.
PetDockTriggerController::~PetDockTriggerController() = default;

void PetDockTriggerController::SetUp() {
  setter_ = std::make_unique<PetRoomSystem::PetDockTriggerSetter>(
      cats_, AreaDockTriggerViews(*areaGroupSlot_), handler_);
  setter_->SetUp();
}

PetMutualTriggerController::PetMutualTriggerController(
    std::shared_ptr<AreaGroupSlot> areaGroupSlot,
    std::shared_ptr<PetRoomSystem::CompositePetViewContainer> cats)
    : areaGroupSlot_(std::move(areaGroupSlot)), cats_(std::move(cats)) {}

PetMutualTriggerController::~PetMutualTriggerController() = default;

void PetMutualTriggerController::SetUp() {
  setter_ =
      std::make_unique<PetRoomSystem::PetMutualTriggerSetter>(cats_, AreaDockTriggerViews(*areaGroupSlot_));
  setter_->SetUp();
}

ENGINE_DI_FACTORY(PetDockTriggerController)
ENGINE_DI_FACTORY(PetMutualTriggerController)

}  // namespace GameLogic::FacilitySystem

#pragma once
// Connects an area's facility view with the facility built there, and frees the cats playing on it.
#include <memory>

#include "engine/container/deps.h"

namespace GameLogic::PetRoomSystem {
class CompositePetViewContainer;
class PetStatusInitializer;
}  // namespace GameLogic::PetRoomSystem

namespace GameLogic::FacilitySystem {

class AreaGroupSlot;
class BuildFacilityFactoryPresenter;

class SwitchFacilityHolder {
 public:
  using Inject =
      Engine::DI::Deps<AreaGroupSlot, BuildFacilityFactoryPresenter, PetRoomSystem::CompositePetViewContainer,
                       PetRoomSystem::PetStatusInitializer>;
  SwitchFacilityHolder(std::shared_ptr<AreaGroupSlot> areaGroupSlot,
                       std::shared_ptr<BuildFacilityFactoryPresenter> builder,
                       std::shared_ptr<PetRoomSystem::CompositePetViewContainer> petViewContainer,
                       std::shared_ptr<PetRoomSystem::PetStatusInitializer> petStatusInitializer)
      : areaGroupSlot_(std::move(areaGroupSlot)),
        builder_(std::move(builder)),
        petViewContainer_(std::move(petViewContainer)),
        petStatusInitializer_(std::move(petStatusInitializer)) {}
  virtual ~SwitchFacilityHolder() = default;
  // The view gets the template standing in the area, its docks and its events; an empty area's view has
  // no facility.
  virtual void SetFacilityTemplateStatusByArea(int areaId);
  // The room's cats playing there back to their normal state, then the view lets all its cats go.
  virtual void ReleaseFacility(int areaId);

 private:
  std::shared_ptr<AreaGroupSlot> areaGroupSlot_;
  std::shared_ptr<BuildFacilityFactoryPresenter> builder_;
  std::shared_ptr<PetRoomSystem::CompositePetViewContainer> petViewContainer_;
  std::shared_ptr<PetRoomSystem::PetStatusInitializer> petStatusInitializer_;
};
ENGINE_DI_FACTORY_DECL(SwitchFacilityHolder)

}  // namespace GameLogic::FacilitySystem

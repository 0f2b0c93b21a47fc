#pragma once
// Finds the facility a cat is playing at. Stand-in: no facility is placed in the room, so it finds none.
#include "engine/container/deps.h"

namespace GameLogic::PetRoomSystem {
class PetPresenter;
}

namespace GameLogic::FacilitySystem {

class FacilityView;

class FacilityFinder {
 public:
  virtual ~FacilityFinder() = default;
  // None when the cat plays at no facility.
  virtual FacilityView* GetFacilityViewByPet(const PetRoomSystem::PetPresenter& /*pet*/) const {
    return nullptr;
  }
};
ENGINE_DI_FACTORY_DECL(FacilityFinder)

}  // namespace GameLogic::FacilitySystem

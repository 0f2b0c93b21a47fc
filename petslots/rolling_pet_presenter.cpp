#include "petslots/rolling_pet_presenter.h"

#include "engine/container/factory.h"

namespace GameLogic::PetSlotSystem {
ENGINE_DI_FACTORY(RollingPetPresenter)
}  // namespace GameLogic::PetSlotSystem

#include "petslots/select_pet_presenter.h"

#include "engine/container/factory.h"

namespace GameLogic::PetSlotSystem {
ENGINE_DI_FACTORY(SelectPetPresenter)
ENGINE_DI_FACTORY(SelectPetHandler)
}  // namespace GameLogic::PetSlotSystem

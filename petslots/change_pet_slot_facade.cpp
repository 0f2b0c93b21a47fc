#include "petslots/change_pet_slot_facade.h"

#include "engine/container/factory.h"

namespace GameLogic::PetSlotSystem {

ENGINE_DI_FACTORY(ChangePetSlotFacade)

}  // namespace GameLogic::PetSlotSystem

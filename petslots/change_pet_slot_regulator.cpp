#include "petslots/change_pet_slot_regulator.h"

#include "engine/container/factory.h"

namespace GameLogic::PetSlotSystem {

ENGINE_DI_FACTORY(ChangePetSlotRegulator)

}  // namespace GameLogic::PetSlotSystem

/*
 * Supplies the dependency container's factory for SelectPetFacade.
 */
#include "petslots/pet_slot_initializers.h"

#include "engine/container/factory.h"

namespace GameLogic::PetSlotSystem {

ENGINE_DI_FACTORY(SelectPetFacade)

}  // namespace GameLogic::PetSlotSystem

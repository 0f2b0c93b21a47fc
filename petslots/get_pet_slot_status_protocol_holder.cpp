/*
 * Registers the holder of the slots' unlock flags for injection.
 */
#include "petslots/get_pet_slot_status_protocol_holder.h"

#include "engine/container/factory.h"

namespace GameLogic::PetSlotSystem {

ENGINE_DI_FACTORY(GetPetSlotStatusProtocolHolder)

}  // namespace GameLogic::PetSlotSystem

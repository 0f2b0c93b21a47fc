#include "petslots/pet_slot_queue_commands.h"

#include "engine/container/factory.h"

namespace GameLogic::PetSlotSystem {

ENGINE_DI_FACTORY(GetPetSlotStatusQueueCommand)
ENGINE_DI_FACTORY(PetSlotAmountRegulatorQueueCommand)

}  // namespace GameLogic::PetSlotSystem

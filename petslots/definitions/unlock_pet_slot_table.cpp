/*
 * Gives UnlockPetSlotTable its container factory; the table's methods are inline in the header.
 */
#include "petslots/definitions/unlock_pet_slot_table.h"

#include "engine/container/factory.h"

namespace GameLogic::PetSlotSystem {
ENGINE_DI_FACTORY(UnlockPetSlotTable)
}

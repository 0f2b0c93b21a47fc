#include "petslots/definitions/pet_slot_loaders.h"

#include "engine/container/factory.h"
#include "framework/files/csv_table_loader.h"

namespace GameLogic::PetSlotSystem {

ENGINE_DI_FACTORY(PetAwardCreditLoader)
ENGINE_DI_FACTORY(UnlockPetSlotLoader)

}  // namespace GameLogic::PetSlotSystem

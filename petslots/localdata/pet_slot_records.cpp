#include "petslots/localdata/pet_slot_records.h"

#include "engine/container/factory.h"

namespace GameLogic::PetSlotSystem {

ENGINE_DI_FACTORY(PetCardSelectedStatusLocalTxtHolder)
ENGINE_DI_FACTORY(PetCardSelectedStatusLocalTxtReader)
ENGINE_DI_FACTORY(PetCardSelectedStatusLocalTempReader)

}  // namespace GameLogic::PetSlotSystem

#include "petslots/select_pet_content.h"

#include "engine/container/factory.h"

namespace GameLogic::PetSlotSystem {

ENGINE_DI_FACTORY(SelectPetContent)

}  // namespace GameLogic::PetSlotSystem

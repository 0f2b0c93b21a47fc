/*
 * Defines the container factories for the selected cat and the vacant-slot holder.
 */
#include "petslots/select_pet_content.h"

#include "engine/container/factory.h"

namespace GameLogic::PetSlotSystem {

ENGINE_DI_FACTORY(SelectPetContent)
ENGINE_DI_FACTORY(SelectVacancySlotHolder)

}  // namespace GameLogic::PetSlotSystem

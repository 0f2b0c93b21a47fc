/*
 * Expands the container's factory macro for SelectPetCreditPresenter and nothing else.
 */
#include "petslots/select_pet_room_setters.h"

#include "engine/container/factory.h"

namespace GameLogic::PetSlotSystem {

ENGINE_DI_FACTORY(SelectPetCreditPresenter)

}  // namespace GameLogic::PetSlotSystem

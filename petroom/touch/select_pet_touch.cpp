#include "petroom/touch/select_pet_touch.h"

#include "engine/container/factory.h"

namespace GameLogic::PetRoomSystem {

ENGINE_DI_FACTORY(SelectPetTouch)

}  // namespace GameLogic::PetRoomSystem

#include "petroom/pet_room_model.h"

#include "engine/container/factory.h"

namespace GameLogic::PetRoomSystem {

ENGINE_DI_FACTORY(PetRoomModel)

}  // namespace GameLogic::PetRoomSystem

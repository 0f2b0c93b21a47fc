#include "petroom/pet_room_system_procedure.h"

#include "engine/container/factory.h"

namespace GameLogic::PetRoomSystem {

ENGINE_DI_FACTORY(PetRoomSystemProcedure)

}  // namespace GameLogic::PetRoomSystem

#include "petroom/intimacy/pet_room_info_conditional_command_trigger.h"

#include "engine/container/factory.h"

namespace GameLogic::PetRoomSystem {

ENGINE_DI_FACTORY(PetRoomInfoConditionalCommandTrigger)

}  // namespace GameLogic::PetRoomSystem

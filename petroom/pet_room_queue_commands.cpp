#include "petroom/pet_room_queue_commands.h"

#include "engine/container/factory.h"

namespace GameLogic::PetRoomSystem {

ENGINE_DI_FACTORY(GetPetRoomInfoQueueCommand)
ENGINE_DI_FACTORY(GetServerInfoQueueCommand)
ENGINE_DI_FACTORY(GetPlayerOwnedBGObjectInfoQueueCommand)

}  // namespace GameLogic::PetRoomSystem

#include "petroom/increase_pet_room_level_holders.h"

#include "engine/container/factory.h"

namespace GameLogic::PetRoomSystem {
ENGINE_DI_FACTORY(IncreasePetLevelHolder)
ENGINE_DI_FACTORY(IncreasePetRoomLevelHolder)
ENGINE_DI_FACTORY(IncreasePetStartHolder)
}  // namespace GameLogic::PetRoomSystem

/*
 * Defines container factories for the holders that carry a game's level, star and intimacy results
 * to the room.
 */
#include "petroom/increase_pet_room_level_holders.h"

#include "engine/container/factory.h"
#include "petroom/increase_pet_intimacy_holder.h"

namespace GameLogic::PetRoomSystem {
ENGINE_DI_FACTORY(IncreasePetLevelHolder)
ENGINE_DI_FACTORY(IncreasePetRoomLevelHolder)
ENGINE_DI_FACTORY(IncreasePetStartHolder)
ENGINE_DI_FACTORY(IncreasePetIntimacyHolder)
}  // namespace GameLogic::PetRoomSystem

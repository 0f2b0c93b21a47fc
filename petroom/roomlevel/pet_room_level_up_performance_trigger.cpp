/*
 * Defines the trigger's container factory; its methods are inline in the header.
 */
#include "petroom/roomlevel/pet_room_level_up_performance_trigger.h"

#include "engine/container/factory.h"

namespace GameLogic::PetRoomSystem {
ENGINE_DI_FACTORY(PetRoomLevelUpPerformanceTrigger)
}  // namespace GameLogic::PetRoomSystem

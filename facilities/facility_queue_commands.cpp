#include "facilities/facility_queue_commands.h"

#include "engine/container/factory.h"

namespace GameLogic::FacilitySystem {

ENGINE_DI_FACTORY(GetPlayerOwnedFacilityInfoQueueCommand)
ENGINE_DI_FACTORY(GetPlayerAreaSlotInfoQueueCommand)

}  // namespace GameLogic::FacilitySystem

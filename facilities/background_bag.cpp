/*
 * Defines the container factory for the holder of owned background objects.
 */
#include "facilities/background_bag.h"

#include "engine/container/factory.h"

namespace GameLogic::FacilitySystem {

ENGINE_DI_FACTORY(GetPlayerOwnedBGObjectInfoProtocolHolder)

}  // namespace GameLogic::FacilitySystem

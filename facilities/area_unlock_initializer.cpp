#include "facilities/area_unlock_initializer.h"

#include "engine/container/factory.h"

namespace GameLogic::FacilitySystem {

ENGINE_DI_FACTORY(AreaUnLockInitializer)

}  // namespace GameLogic::FacilitySystem

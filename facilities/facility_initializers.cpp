#include "facilities/facility_initializers.h"

#include "engine/container/factory.h"

namespace GameLogic::FacilitySystem {

ENGINE_DI_FACTORY(GetPlayerAreaSlotInfoInitializer)
ENGINE_DI_FACTORY(AreaButtonInitializer)
ENGINE_DI_FACTORY(FacilityStoreSetter)
ENGINE_DI_FACTORY(BackgroundStoreSetter)
ENGINE_DI_FACTORY(FacilityHintViewHandler)

}  // namespace GameLogic::FacilitySystem

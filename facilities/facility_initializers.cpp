#include "facilities/facility_initializers.h"

#include "engine/container/factory.h"

namespace GameLogic::FacilitySystem {

ENGINE_DI_FACTORY(PlayerOwnedFacilityInfoInitializer)
ENGINE_DI_FACTORY(GetPlayerAreaSlotInfoInitializer)
ENGINE_DI_FACTORY(NewFacilityAreaHintRecorder)
ENGINE_DI_FACTORY(AreaButtonInitializer)
ENGINE_DI_FACTORY(FacilityStoreSetter)
ENGINE_DI_FACTORY(BackgroundStoreSetter)
ENGINE_DI_FACTORY(FacilityHintViewHandler)
ENGINE_DI_FACTORY(NewFacilityHintHandler)

}  // namespace GameLogic::FacilitySystem

#include "facilities/facility_room_setters.h"

#include "engine/container/factory.h"

namespace GameLogic::FacilitySystem {

ENGINE_DI_FACTORY(FacilitySetter)
ENGINE_DI_FACTORY(EnterFacilityModeButtonSetter)
ENGINE_DI_FACTORY(AreaUnLocker)
ENGINE_DI_FACTORY(FacilityHomePageSetter)
ENGINE_DI_FACTORY(FacilityBagSetter)
ENGINE_DI_FACTORY(FacilityPanelFacade)
ENGINE_DI_FACTORY(RotateFacilityPresenter)
ENGINE_DI_FACTORY(BackgroundBagSetter)
ENGINE_DI_FACTORY(BuildBgFactory)
ENGINE_DI_FACTORY(BackgroundPanelHandler)
ENGINE_DI_FACTORY(RunToBgAreaSetter)
ENGINE_DI_FACTORY(FacilityMarkLockViewer)
ENGINE_DI_FACTORY(SwitchAreaSetter)
ENGINE_DI_FACTORY(FacilityStatusInitializer)

}  // namespace GameLogic::FacilitySystem

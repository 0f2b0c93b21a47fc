#include "facilities/facility_login_stand_in_module.h"

#include "facilities/area_unlock_initializer.h"

namespace GameLogic::FacilitySystem {

void FacilityLoginStandInModule::Load() {
  kernel_->Bind<IAreaUnLockInitializer>().To<AreaUnLockInitializer>().InSingletonScope();
}

}  // namespace GameLogic::FacilitySystem

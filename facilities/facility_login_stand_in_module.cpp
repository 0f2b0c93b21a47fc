#include "facilities/facility_login_stand_in_module.h"

#include "facilities/area_unlock_initializer.h"
#include "facilities/get_player_room_area_info_holder.h"

namespace GameLogic::FacilitySystem {

void FacilityLoginStandInModule::Load() {
  kernel_->Bind<AreaSizeTable>().ToConstant(std::make_shared<AreaSizeTable>(ShippedRoomAreas()));
  kernel_->Bind<UnlockAreaContent>().ToSelf().InSingletonScope();
  kernel_->Bind<IAreaUnLockInitializer>().To<AreaUnLockInitializer>().InSingletonScope();
  // The room-area step's holder: a new one for each step.
  kernel_->Bind<GetPlayerRoomAreaInfoHolder>().ToSelf();
}

}  // namespace GameLogic::FacilitySystem

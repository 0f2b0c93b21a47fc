/*
 * Binds two facility services for the login scene, each as a singleton, so its steps share one
 * room-area holder.
 */
#include "facilities/facility_login_module.h"

#include "facilities/area_unlock_initializer.h"
#include "facilities/get_player_room_area_info_holder.h"

namespace GameLogic::FacilitySystem {

void FacilityLoginModule::Load() {
  kernel_->Bind<IAreaUnLockInitializer>().To<NoRoomAreaUnLockInitializer>().InSingletonScope();
  kernel_->Bind<GetPlayerRoomAreaInfoHolder>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::FacilitySystem

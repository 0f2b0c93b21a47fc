#include "facilities/areas/area_unlock_module.h"

#include "facilities/area_unlock_initializer.h"
#include "facilities/areas/area_unlock_setters.h"
#include "facilities/get_player_room_area_info_holder.h"

namespace GameLogic::FacilitySystem {

void AreaUnLockModule::Load() {
  auto& k = *kernel_;
  k.Bind<AreaSizeTable>().ToConstant(std::make_shared<AreaSizeTable>(areas_));
  k.Bind<UnlockAreaContent>().ToSelf().InSingletonScope();
  k.Bind<UnLockAreaCameraSetter>().ToSelf().InSingletonScope();
  k.Bind<IAreaUnLockInitializer>().To<AreaUnLockInitializer>().InSingletonScope();
  k.Bind<AreUnLockMovingBoundarySetter>().ToSelf().InSingletonScope();
  k.Bind<GetPlayerRoomAreaInfoHolder>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::FacilitySystem

/*
 * Fills the scene's container with the objects of area unlocking, split over two modules. The
 * first binds the area list, the settings, the unlock flow and the login's view step; the second
 * binds the obstacles and the move boundary classes. AreaUnLocker and AreaButtonInitializer from
 * the first take MoveBoundaryUnLockHandler from the second, so resolving them needs both modules'
 * bindings.
 */
#include "facilities/areas/area_unlock_module.h"

#include "facilities/area_unlock_initializer.h"
#include "facilities/areas/area_unlock_setters.h"
#include "facilities/get_player_room_area_info_holder.h"
#include "framework/templates/template_binding.h"

namespace GameLogic::FacilitySystem {

void AreaUnLockModule::Load() {
  auto& k = *kernel_;
  // This copies areas_ as it is now, so SetAreas has an effect only before Load; the same holds
  // for SetUnLockAreaSetting below.
  k.Bind<AreaSizeTable>().ToConstant(std::make_shared<AreaSizeTable>(areas_));
  k.Bind<AreaUnLocker>().ToSelf().InSingletonScope();
  k.Bind<UnlockAreaContent>().ToSelf().InSingletonScope();
  k.Bind<UnLockAreaSetting>().ToConstant(std::make_shared<UnLockAreaSetting>(unLockAreaSetting_));
  k.Bind<UnLockCameraMover>().ToSelf().InSingletonScope();
  ToTemplate(k.Bind<ParkAnimatorPlayer>(), parkAnimatorPlayer_).InSingletonScope();
  k.Bind<UnLockAreaCameraSetter>().ToSelf().InSingletonScope();
  k.Bind<IAreaUnLockInitializer>().To<AreaUnLockInitializer>().InSingletonScope();
  k.Bind<AreUnLockMovingBoundarySetter>().ToSelf().InSingletonScope();
  k.Bind<GetPlayerRoomAreaInfoHolder>().ToSelf().InSingletonScope();
  // The login's view step of the areas.
  k.Bind<AreaButtonInitializer>().ToSelf().InSingletonScope();
}

void MoveBoundaryModule::Load() {
  auto& k = *kernel_;
  ToTemplate(k.Bind<UnlockAreaGroupParkView>(), UnlockAreaGroupParkViewTemplate()).InSingletonScope();
  k.Bind<MoveBoundaryUnLockHandler>().ToSelf().InSingletonScope();
  k.Bind<MoveBoundaryUnLocker>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::FacilitySystem

#include "facilities/facility_stand_in_module.h"

#include "facilities/areas/area_group_slot.h"
#include "facilities/background_bag.h"
#include "facilities/facility/facility_unlock_handler.h"
#include "facilities/facility/switch_facility_holder.h"
#include "facilities/facility_finder.h"
#include "facilities/facility_initializers.h"
#include "facilities/facility_queue_commands.h"
#include "facilities/facility_room_setters.h"
#include "facilities/views/facility_stand_in_views.h"
#include "framework/templates/template_binding.h"

namespace GameLogic::FacilitySystem {

void FacilityStandInModule::Load() {
  auto& k = *kernel_;
  // The loading's steps and initializers.
  k.Bind<BackgroundBagPresenter>().ToSelf().InSingletonScope();
  k.Bind<FacilityStoreSetter>().ToSelf().InSingletonScope();
  k.Bind<BackgroundStoreSetter>().ToSelf().InSingletonScope();
  k.Bind<FacilityHintViewHandler>().ToSelf().InSingletonScope();
  // The room-wide walkable box.
  ToTemplate(k.Bind<MoveBoundary>(), MoveBoundaryTemplate()).InSingletonScope();
  // No facility is placed in the room.
  k.Bind<FacilityFinder>().ToSelf().InSingletonScope();
  // The room features the pet room's procedure sets up and ticks.
  k.Bind<EnterFacilityModeButtonSetter>().ToSelf().InSingletonScope();
  k.Bind<FacilityHomePageSetter>().ToSelf().InSingletonScope();
  k.Bind<FacilityUnlockHandler>().ToSelf().InSingletonScope();
  k.Bind<SwitchFacilityHolder>().ToSelf().InSingletonScope();
  k.Bind<FacilityBagSetter>().ToSelf().InSingletonScope();
  k.Bind<FacilityPanelFacade>().ToSelf().InSingletonScope();
  k.Bind<BackgroundBagSetter>().ToSelf().InSingletonScope();
  k.Bind<BuildBgFactory>().ToSelf().InSingletonScope();
  k.Bind<BackgroundPanelHandler>().ToSelf().InSingletonScope();
  k.Bind<FacilityMarkLockViewer>().ToSelf().InSingletonScope();
  k.Bind<FacilityStatusInitializer>().ToSelf().InSingletonScope();
  // The panels the room's canvas builder places.
  {
    const Engine::ObjectTemplate homePage = FacilityHomePageViewTemplate();
    ToSameTemplate(k.Bind<FacilityHomePageView>(), homePage).InSingletonScope();
    ToSameTemplate(k.Bind<IFacilityHomePageView>(), homePage).InSingletonScope();
  }
  ToTemplate(k.Bind<BackgroundBagView>(), BackgroundBagViewTemplate()).InSingletonScope();
  ToTemplate(k.Bind<InstallFacilityView>(), InstallFacilityViewTemplate()).InSingletonScope();
  ToTemplate(k.Bind<EnterFacilityStoreView>(), EnterFacilityStoreViewTemplate()).InSingletonScope();
  ToTemplate(k.Bind<FacilityStoreView>(), FacilityStoreViewTemplate()).InSingletonScope();
  ToTemplate(k.Bind<BackgroundStoreView>(), BackgroundStoreViewTemplate()).InSingletonScope();
}

}  // namespace GameLogic::FacilitySystem

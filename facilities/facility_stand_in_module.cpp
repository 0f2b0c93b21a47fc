#include "facilities/facility_stand_in_module.h"

#include "facilities/areas/area_group_slot.h"
#include "facilities/background_bag.h"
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
  k.Bind<BackgroundStoreSetter>().ToSelf().InSingletonScope();
  // The room-wide walkable box.
  ToTemplate(k.Bind<MoveBoundary>(), MoveBoundaryTemplate()).InSingletonScope();
  // No facility is placed in the room.
  k.Bind<FacilityFinder>().ToSelf().InSingletonScope();
  // The room features the pet room's procedure sets up and ticks.
  k.Bind<BackgroundBagSetter>().ToSelf().InSingletonScope();
  k.Bind<BuildBgFactory>().ToSelf().InSingletonScope();
  k.Bind<BackgroundPanelHandler>().ToSelf().InSingletonScope();
  k.Bind<FacilityStatusInitializer>().ToSelf().InSingletonScope();
  // The panels the room's canvas builder places.
  ToTemplate(k.Bind<BackgroundBagView>(), BackgroundBagViewTemplate()).InSingletonScope();
  ToTemplate(k.Bind<BackgroundStoreView>(), BackgroundStoreViewTemplate()).InSingletonScope();
}

}  // namespace GameLogic::FacilitySystem

#include "ads/ads_stand_in_module.h"

#include "ads/ads_initializers.h"
#include "ads/ads_system_procedure.h"
#include "ads/views/ads_stand_in_views.h"
#include "framework/templates/template_binding.h"

namespace GameLogic::AdsSystem {

void AdsStandInModule::Load() {
  auto& k = *kernel_;
  // The loading's initializers.
  k.Bind<AdsUIInitializer>().ToSelf().InSingletonScope();
  k.Bind<AdsUIButtonTimer>().ToSelf().InSingletonScope();
  // What the main loop takes (a scene's container makes only what is bound).
  k.Bind<AdsSystemProcedure>().ToSelf();
  // The panels the room's canvas builder places.
  ToTemplate(k.Bind<AdsUiView>(), AdsUiViewTemplate()).InSingletonScope();
  ToTemplate(k.Bind<AdsPrizeWheelView>(), AdsPrizeWheelViewTemplate()).InSingletonScope();
}

}  // namespace GameLogic::AdsSystem

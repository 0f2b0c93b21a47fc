#include "apparel/apparel_stand_in_module.h"

#include "apparel/apparel_room_setters.h"
#include "apparel/photos/finger_control_value.h"
#include "apparel/photos/screen_shot_taker.h"
#include "apparel/views/apparel_stand_ins.h"
#include "framework/templates/template_binding.h"

namespace GameLogic::ApparelSystem {

void ApparelStandInModule::Load() {
  auto& k = *kernel_;
  // What the pet-room cameras take: the finger reader.
  k.Bind<FingerControlValue>().ToSelf().InSingletonScope();
  // What the pet-room camera takes pictures with.
  k.Bind<ScreenShotTaker>().ToSelf().InSingletonScope();
  // The apparel room and photo features the pet room sets up and ticks.
  k.Bind<OutfitUISetter>().ToSelf().InSingletonScope();
  k.Bind<ScreenShotSetter>().ToSelf().InSingletonScope();
  k.Bind<ScreenShotFacade>().ToSelf().InSingletonScope();
  // The outfit page and photo mode.
  ToTemplate(k.Bind<IOutfitUIView>(), OutfitUIViewTemplate()).InSingletonScope();
  ToTemplate(k.Bind<IScreenShotView>(), ScreenShotViewTemplate()).InSingletonScope();
  ToTemplate(k.Bind<ITakePhotoCameraManualDialogView>(), TakePhotoCameraManualDialogViewTemplate())
      .InSingletonScope();
}

}  // namespace GameLogic::ApparelSystem

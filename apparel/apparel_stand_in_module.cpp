#include "apparel/apparel_stand_in_module.h"

#include "apparel/apparel_initializers.h"
#include "apparel/apparel_room_setters.h"
#include "apparel/customize/pet_customize_apparel_updater.h"
#include "apparel/photos/finger_control_value.h"
#include "apparel/photos/screen_shot_taker.h"
#include "apparel/views/apparel_room_stand_in_views.h"
#include "apparel/views/apparel_stand_ins.h"
#include "framework/templates/template_binding.h"

namespace GameLogic::ApparelSystem {

void ApparelStandInModule::Load() {
  auto& k = *kernel_;
  // The loading's apparel-room camera closing.
  k.Bind<ApparelUIFacade>().ToSelf().InSingletonScope();
  // What the pet-room cameras take: the finger reader.
  k.Bind<FingerControlValue>().ToSelf().InSingletonScope();
  // What the pet-room camera takes pictures with.
  k.Bind<ScreenShotTaker>().ToSelf().InSingletonScope();
  // The result statement's cat.
  k.Bind<PetCustomizeApparelUpdater>().ToSelf().InSingletonScope();
  // The apparel room and photo features the pet room sets up and ticks.
  k.Bind<ApparelUISetter>().ToSelf().InSingletonScope();
  k.Bind<OutfitUISetter>().ToSelf().InSingletonScope();
  k.Bind<ApparelPanelDressUpHandler>().ToSelf().InSingletonScope();
  k.Bind<ScreenShotSetter>().ToSelf().InSingletonScope();
  k.Bind<ScreenShotFacade>().ToSelf().InSingletonScope();
  k.Bind<ApparelPanelHandler>().ToSelf().InSingletonScope();
  // The apparel room's cats and camera the room builder places.
  ToTemplate(k.Bind<ApparelPetCamera>(), ApparelPetCameraTemplate()).InSingletonScope();
  ToTemplate(k.Bind<ApparelRoomPetView>(), ApparelRoomPetViewTemplate()).InSingletonScope();
  ToTemplate(k.Bind<OutfitPetView>(), OutfitPetViewTemplate()).InSingletonScope();
  // The apparel room and photo mode.
  k.Bind<ApparelRoomCanvasBuilder>().ToSelf().InSingletonScope();
  k.Bind<ApparelRoomBackgroundCanvasBuilder>().ToSelf().InSingletonScope();
  ToTemplate(k.Bind<IApparelUIView>(), ApparelUIViewTemplate()).InSingletonScope();
  ToTemplate(k.Bind<IOutfitUIView>(), OutfitUIViewTemplate()).InSingletonScope();
  ToTemplate(k.Bind<ApparelUIBackgroundView>(), ApparelUIBackgroundViewTemplate()).InSingletonScope();
  ToTemplate(k.Bind<IScreenShotView>(), ScreenShotViewTemplate()).InSingletonScope();
  ToTemplate(k.Bind<ITakePhotoCameraManualDialogView>(), TakePhotoCameraManualDialogViewTemplate())
      .InSingletonScope();
}

}  // namespace GameLogic::ApparelSystem

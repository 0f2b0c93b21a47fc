/*
 * Binds the classes of the background feature into the scene's container: bag, art, slots, panel,
 * factory and store. The constructor prepares the three view templates once, and Load hands them
 * to the view bindings, while models, presenters and handlers are bound to themselves. Everything
 * except the last binding is a singleton, which is what lets the panel, the exit button and the
 * store work on the same state.
 */
#include "facilities/backgrounds/background_module.h"

#include "facilities/backgrounds/background_bag.h"
#include "facilities/backgrounds/background_objects.h"
#include "facilities/backgrounds/background_panel.h"
#include "facilities/backgrounds/background_store.h"
#include "framework/templates/template_binding.h"

namespace GameLogic::FacilitySystem {

BackgroundModule::BackgroundModule()
    : backgroundBagView_(BackgroundBagViewTemplate()),
      buildBackgroundTableView_(BuildBackgroundSettingViewTemplate()),
      backgroundStoreView_(BackgroundStoreViewTemplate()) {}

void BackgroundModule::Load() {
  auto& k = *kernel_;
  k.Bind<BackgroundBagModel>().ToSelf().InSingletonScope();
  // The views as their interfaces and as themselves, which the room's canvas builder places: one instance.
  ToSameTemplate(k.Bind<IBackgroundBagView>(), backgroundBagView_).InSingletonScope();
  ToSameTemplate(k.Bind<BackgroundBagView>(), backgroundBagView_).InSingletonScope();
  k.Bind<BackgroundBagPresenter>().ToSelf().InSingletonScope();
  ToTemplate(k.Bind<BuildBackgroundSettingView>(), buildBackgroundTableView_).InSingletonScope();
  k.Bind<BackgroundPanelHandler>().ToSelf().InSingletonScope();
  // Must stay a singleton: the panel writes a slot's object through the presenter and the exit
  // handler reads it back, so a second model would make an exit place stale content.
  k.Bind<SlotBackgroundModel>().ToSelf().InSingletonScope();
  k.Bind<SlotBackgroundPresenter>().ToSelf().InSingletonScope();
  k.Bind<BackgroundBagSetter>().ToSelf().InSingletonScope();
  k.Bind<BuildBgFactory>().ToSelf().InSingletonScope();
  ToSameTemplate(k.Bind<IBackgroundStoreView>(), backgroundStoreView_).InSingletonScope();
  ToSameTemplate(k.Bind<BackgroundStoreView>(), backgroundStoreView_).InSingletonScope();
  k.Bind<BackgroundStoreModel>().ToSelf().InSingletonScope();
  k.Bind<BackgroundStorePresenter>().ToSelf().InSingletonScope();
  k.Bind<BackgroundStoreSetter>().ToSelf().InSingletonScope();
  // One for the store setter.
  k.Bind<BackgroundBagUpdater>().ToSelf();
}

}  // namespace GameLogic::FacilitySystem

/*
 * Registers the pet room's classes with the scene's kernel in three modules: the room and its
 * loading steps, the menu and function bar, and the camera rigs. Each constructor prepares the
 * object templates, and Load later ties them to the types resolved from them. Most bindings are
 * singletons, so presenters, builders and handlers work on the same room objects. The few without
 * a singleton scope give each user its own instance.
 */
#include "petroom/pet_room_module.h"

#include <memory>

#include "framework/audio/audio_players.h"
#include "petroom/activity/activity_button_facade.h"
#include "petroom/activity/activity_button_presenter.h"
#include "petroom/activity/activity_button_setter.h"
#include "petroom/activity/activity_menu_view.h"
#include "petroom/builders/pet_room_builders.h"
#include "petroom/builders/pet_room_root.h"
#include "petroom/docks/pet_dock_trigger_handler.h"
#include "petroom/function/function_button_model.h"
#include "petroom/function/function_button_presenter.h"
#include "petroom/function/function_button_setter.h"
#include "petroom/function/function_ui_view.h"
#include "petroom/intro/intro_cameras.h"
#include "petroom/levels/pet_level_calculators.h"
#include "petroom/models/pet_status.h"
#include "petroom/pet_room_display.h"
#include "petroom/pet_room_initializers.h"
#include "petroom/pet_room_queue_commands.h"
#include "petroom/touch/select_pet_touch.h"
#include "petroom/views/composite_pet_view_container.h"
#include "petroom/widgets/new_pet_presenter.h"
#include "petroom/widgets/panel_index_holder.h"
#include "ui/tips/give_sound_player.h"

namespace GameLogic::PetRoomSystem {

// The templates are made here and kept as members, so they exist before Load binds them.
PetRoomModule::PetRoomModule() : petRoomRoot_(PetRoomRootTemplate()), petRoomView_(PetRoomViewTemplate()) {}

void PetRoomModule::Load() {
  auto& k = *kernel_;
  // One root for the scene: the root handler shows and hides it, so a second instance would leave
  // it acting on a different object from the one on screen.
  ToTemplate(k.Bind<PetRoomRoot>(), petRoomRoot_).InSingletonScope();
  k.Bind<PetRoomRootHandler>().ToSelf().InSingletonScope();
  k.Bind<DisplayPetRoomFacade>().ToSelf().InSingletonScope();
  ToTemplate(k.Bind<PetRoomView>(), petRoomView_).InSingletonScope();
  k.Bind<PetRoomInitializer>().ToSelf().InSingletonScope();
  // Must stay shared, because the root handler shows and hides the cats through this container and
  // needs the one that holds them.
  k.Bind<CompositePetViewContainer>().ToSelf().InSingletonScope();
  // The docks' choice of cats.
  k.Bind<IdlePetGetter>().ToSelf().InSingletonScope();
  // A bag panel's page iterator: each panel has its own.
  k.Bind<PanelIndexHolder>().ToSelf();
  k.Bind<PetDockTriggerHandler>().ToSelf().InSingletonScope();
  // What the room's classes take that no module lists (the scene's container is strict, so each is bound):
  // the loading's server-info and owned-background steps and the background bag's initializer, the
  // statement's level-up calculator, the two canvas builders, and a double-tap detector for each camera.
  k.Bind<GetServerInfoQueueCommand>().ToSelf().InSingletonScope();
  k.Bind<GetPlayerOwnedBGObjectInfoQueueCommand>().ToSelf().InSingletonScope();
  // The owned-background step bound above fetches the data this initializer reads, so both belong
  // to the same loading sequence.
  k.Bind<PlayerOwnedBgObjectInfoInitializer>().ToSelf().InSingletonScope();
  k.Bind<PetLevelUpCalculator>().ToSelf().InSingletonScope();
  k.Bind<PetRoomCanvasBuilder>().ToSelf().InSingletonScope();
  k.Bind<PetRoomEffectCanvasBuilder>().ToSelf().InSingletonScope();
  // Left without a singleton scope on purpose: with one, both cameras would share a single
  // detector.
  k.Bind<SelectPetTouch>().ToSelf();
}

PetRoomUIModule::PetRoomUIModule()
    : petRoomMenuUIView_(ActivityMenuViewTemplate()), petRoomFunctionUIView_(FunctionUIViewTemplate()) {}

void PetRoomUIModule::Load() {
  // The canvas builder places the menu and the bar as views; the presenters drive them through their
  // interfaces.
  ToSameTemplate(kernel_->Bind<IActivityMenuView>(), petRoomMenuUIView_)
      .InSingletonScope()
      .OnActivation(GameUI::GiveSoundPlayer<IActivityMenuView>);
  // Names the same template member as the interface binding above. With different templates the
  // builder would place one menu while the presenter drove another. The sound player hook is
  // repeated because it is attached to each binding separately.
  ToSameTemplate(kernel_->Bind<ActivityMenuView>(), petRoomMenuUIView_)
      .InSingletonScope()
      .OnActivation(GameUI::GiveSoundPlayer<ActivityMenuView>);
  // The function bar follows the same pattern as the menu: interface and class are bound to one
  // template, each with its own sound player hook.
  ToSameTemplate(kernel_->Bind<IFunctionUIView>(), petRoomFunctionUIView_)
      .InSingletonScope()
      .OnActivation(GameUI::GiveSoundPlayer<IFunctionUIView>);
  ToSameTemplate(kernel_->Bind<FunctionUIView>(), petRoomFunctionUIView_)
      .InSingletonScope()
      .OnActivation(GameUI::GiveSoundPlayer<FunctionUIView>);
  // The presenters, setters, model and facade behind the two views are singletons, so that button
  // state set through one of them is the state the others work with.
  kernel_->Bind<ActivityButtonPresenter>().ToSelf().InSingletonScope();
  kernel_->Bind<FunctionButtonModel>().ToSelf().InSingletonScope();
  kernel_->Bind<FunctionButtonPresenter>().ToSelf().InSingletonScope();
  kernel_->Bind<FunctionButtonSetter>().ToSelf().InSingletonScope();
  kernel_->Bind<ActivityButtonFacade>().ToSelf().InSingletonScope();
  kernel_->Bind<ActivityButtonSetter>().ToSelf().InSingletonScope();
  kernel_->Bind<NewPetPresenter>().ToSelf().InSingletonScope();
}

HotKeyModule::HotKeyModule()
    : roundaboutCamera_(RoundaboutCameraTemplate()), introVirtualCamera_(IntroVirtualCameraTemplate()) {}

// Both rigs are singletons built from their templates, so code that switches or moves a camera
// gets the rig that is in the scene.
void HotKeyModule::Load() {
  ToTemplate(kernel_->Bind<RoundaboutCamera>(), roundaboutCamera_).InSingletonScope();
  ToTemplate(kernel_->Bind<IntroVirtualCamera>(), introVirtualCamera_).InSingletonScope();
}

}  // namespace GameLogic::PetRoomSystem

#include "petroom/pet_room_module.h"

#include <memory>

#include "facilities/areas/area_group_slot.h"
#include "framework/audio/audio_players.h"
#include "framework/call_recorder.h"
#include "petroom/activity/activity_button_facade.h"
#include "petroom/activity/activity_button_presenter.h"
#include "petroom/activity/activity_button_setter.h"
#include "petroom/activity/activity_menu_view.h"
#include "petroom/builders/pet_room_root.h"
#include "petroom/docks/pet_dock_trigger_handler.h"
#include "petroom/function/function_button_model.h"
#include "petroom/function/function_button_presenter.h"
#include "petroom/function/function_button_setter.h"
#include "petroom/function/function_ui_view.h"
#include "petroom/intro/intro_cameras.h"
#include "petroom/models/pet_status.h"
#include "petroom/pet_room_display.h"
#include "petroom/pet_room_initializers.h"
#include "petroom/pet_room_stand_ins.h"
#include "petroom/views/composite_pet_view_container.h"
#include "petroom/widgets/panel_index_holder.h"
#include "ui/tips/give_sound_player.h"

namespace GameLogic::PetRoomSystem {

PetRoomModule::PetRoomModule()
    : moveBoundary_(FacilitySystem::MoveBoundaryTemplate()), petRoomRoot_(PetRoomRootTemplate()) {}

void PetRoomModule::Load() {
  ToTemplate(kernel_->Bind<FacilitySystem::MoveBoundary>(), moveBoundary_).InSingletonScope();
  ToTemplate(kernel_->Bind<PetRoomRoot>(), petRoomRoot_).InSingletonScope();
  kernel_->Bind<PetRoomRootHandler>().ToSelf().InSingletonScope();
  kernel_->Bind<DisplayPetRoomFacade>().ToSelf().InSingletonScope();
  kernel_->Bind<PetRoomInitializer>().ToSelf().InSingletonScope();
  // The docks' choice of cats.
  kernel_->Bind<IdlePetGetter>().ToSelf().InSingletonScope();
  // A bag panel's page iterator: each panel has its own.
  kernel_->Bind<PanelIndexHolder>().ToSelf();
  kernel_->Bind<PetDockTriggerHandler>().ToSelf().InSingletonScope();
}

PetRoomUIModule::PetRoomUIModule()
    : petRoomMenuUIView_(ActivityMenuViewTemplate()), petRoomFunctionUIView_(FunctionUIViewTemplate()) {}

void PetRoomUIModule::Load() {
  // The canvas builder places the menu and the bar as views; the presenters drive them through their
  // interfaces.
  ToSameTemplate(kernel_->Bind<IActivityMenuView>(), petRoomMenuUIView_)
      .InSingletonScope()
      .OnActivation(GameUI::GiveSoundPlayer<IActivityMenuView>);
  ToSameTemplate(kernel_->Bind<ActivityMenuView>(), petRoomMenuUIView_)
      .InSingletonScope()
      .OnActivation(GameUI::GiveSoundPlayer<ActivityMenuView>);
  ToSameTemplate(kernel_->Bind<IFunctionUIView>(), petRoomFunctionUIView_)
      .InSingletonScope()
      .OnActivation(GameUI::GiveSoundPlayer<IFunctionUIView>);
  ToSameTemplate(kernel_->Bind<FunctionUIView>(), petRoomFunctionUIView_)
      .InSingletonScope()
      .OnActivation(GameUI::GiveSoundPlayer<FunctionUIView>);
  kernel_->Bind<ActivityButtonPresenter>().ToSelf().InSingletonScope();
  kernel_->Bind<FunctionButtonModel>().ToSelf().InSingletonScope();
  kernel_->Bind<FunctionButtonPresenter>().ToSelf().InSingletonScope();
  kernel_->Bind<FunctionButtonSetter>().ToSelf().InSingletonScope();
  kernel_->Bind<ActivityButtonFacade>().ToSelf().InSingletonScope();
  kernel_->Bind<ActivityButtonSetter>().ToSelf().InSingletonScope();
}

HotKeyModule::HotKeyModule()
    : roundaboutCamera_(RoundaboutCameraTemplate()), introVirtualCamera_(IntroVirtualCameraTemplate()) {}

void HotKeyModule::Load() {
  // The rigs' stand-ins write their set-up on the call log.
  ToTemplate(kernel_->Bind<RoundaboutCamera>(), roundaboutCamera_)
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, RoundaboutCamera& camera) {
        camera.SetRecorder(context.GetKernel().Get<GameFramework::CallRecorder>(), "RoundaboutCamera");
      });
  ToTemplate(kernel_->Bind<IntroVirtualCamera>(), introVirtualCamera_)
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, IntroVirtualCamera& camera) {
        camera.SetRecorder(context.GetKernel().Get<GameFramework::CallRecorder>(), "IntroVirtualCamera");
      });
}

}  // namespace GameLogic::PetRoomSystem

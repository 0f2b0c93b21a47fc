/*
 * Registers the services around the room's level with the dependency container. Every binding is a
 * singleton, so consumers that ask for the same type share one object and its state. Views come
 * from templates, while presenters, commands and holders are bound to their own classes.
 */
#include "petroom/roomlevel/pet_room_level_module.h"

#include "engine/container/kernel.h"
#include "framework/audio/audio_players.h"
#include "petroom/holders/get_pet_room_info_protocol_holder.h"
#include "petroom/holders/pet_room_ui_switcher.h"
#include "petroom/holders/room_holders.h"
#include "petroom/holders/touch_screen_switcher.h"
#include "petroom/increase_pet_intimacy_holder.h"
#include "petroom/intimacy/pet_room_info_conditional_command_trigger.h"
#include "petroom/levels/pet_level_calculators.h"
#include "petroom/pet_room_queue_commands.h"
#include "petroom/roomlevel/pet_room_level_ui.h"
#include "petroom/roomlevel/pet_room_level_up_performance_event_setter.h"
#include "petroom/roomlevel/pet_room_presenter.h"

namespace GameLogic::PetRoomSystem {

void PetRoomLevelModule::Load() {
  auto& kernel = *kernel_;
  // One bar, reached through its interface and, by the canvas builder, as the view it is.
  const Engine::ObjectTemplate levelBar = PetRoomLevelUiViewTemplate();
  ToSameTemplate(kernel.Bind<PetRoomLevelUiView>(), levelBar)
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, PetRoomLevelUiView& bar) {
        // Resolved when a bar is activated, not while Load runs, so the player may be bound by a
        // module loaded later. Until it is set, the bar's sound calls do nothing.
        bar.SetGameSoundPlayer(context.GetKernel().Get<GameFramework::Audio::GameSoundPlayer>());
      });
  // Must receive the same levelBar object as the binding above; a second
  // PetRoomLevelUiViewTemplate() call would pass a different template.
  ToSameTemplate(kernel.Bind<IPetRoomLevelUIView>(), levelBar).InSingletonScope();
  // Sharing one presenter matters because it holds the pending star sound: the object that starts
  // the flight and the one that calls OnUpdate must reach the same instance.
  kernel.Bind<PetRoomLevelUIPresenter>().ToSelf().InSingletonScope();
  kernel.Bind<PetRoomPresenter>().ToSelf().InSingletonScope();
  kernel.Bind<PetLevelUpgradeInfoParser>().ToSelf().InSingletonScope();
  kernel.Bind<GetPetRoomInfoProtocolHolder>().ToSelf().InSingletonScope();
  kernel.Bind<GetPetRoomInfoQueueCommand>().ToSelf().InSingletonScope();
  kernel.Bind<AddPetRoomEXPQueueCommand>().ToSelf().InSingletonScope();
  // Depends on PetRoomLevelUpPerformanceTrigger, which PetRoomStateMachineModule binds, so both
  // modules are needed to resolve it.
  kernel.Bind<PetRoomLevelUpPerformanceEventSetter>().ToSelf().InSingletonScope();
  // The chain after a game: the intimacy gained and the room info's refresh.
  kernel.Bind<IncreasePetIntimacyHolder>().ToSelf().InSingletonScope();
  kernel.Bind<PetRoomInfoConditionalCommandTrigger>().ToSelf().InSingletonScope();
  // The room's touch gate, its screen layer and the small holders.
  kernel.Bind<TouchScreenSwitcher>().ToSelf().InSingletonScope();
  kernel.Bind<PetRoomUISwitcher>().ToSelf().InSingletonScope();
  kernel.Bind<SpendTotalCreditHolder>().ToSelf().InSingletonScope();
  // One template object again serves both the view class and its interface, as with the level bar.
  const Engine::ObjectTemplate invisibleTouch = InvisibleTouchViewTemplate();
  ToSameTemplate(kernel.Bind<InvisibleTouchView>(), invisibleTouch).InSingletonScope();
  ToSameTemplate(kernel.Bind<IInvisibleTouchView>(), invisibleTouch).InSingletonScope();
  kernel.Bind<InvisibleTouchPresenter>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::PetRoomSystem

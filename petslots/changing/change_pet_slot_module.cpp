/*
 * Registers the objects behind a slot change with the scene's container, so that the panel, the
 * sender and the join performance are handed the same instances. The constructor makes the two
 * view templates first, and Load then binds the views to them.
 */
#include "petslots/changing/change_pet_slot_module.h"

#include "engine/container/kernel.h"
#include "framework/audio/audio_players.h"
#include "framework/templates/template_binding.h"
#include "petslots/changing/change_pet_slot_protocol_sender.h"
#include "petslots/changing/change_pet_slot_setter.h"
#include "petslots/changing/update_player_pet_slot_request.h"
#include "petslots/joining/change_pet_slot_effect_facade.h"
#include "petslots/joining/change_pet_slot_effect_views.h"

namespace GameLogic::PetSlotSystem {

// The templates are members, so they exist before Load passes them to the bindings.
ChangePetSlotModule::ChangePetSlotModule()
    : changePetSlotParentView_(ChangePetSlotParentViewTemplate()),
      changePetSlotEffectView_(ChangePetSlotEffectViewTemplate()) {}

void ChangePetSlotModule::Load() {
  auto& k = *kernel_;
  ToTemplate(k.Bind<ChangePetSlotParentView>(), changePetSlotParentView_)
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, ChangePetSlotParentView& view) {
        // The sound player is looked up when the view is activated and not while Load runs, so its
        // binding may be added after this module's.
        view.SetGameSoundPlayer(context.GetKernel().Get<GameFramework::Audio::GameSoundPlayer>());
      });
  k.Bind<IChangePetSlotEffectFacade>().To<ChangePetSlotEffectFacade>().InSingletonScope();
  k.Bind<IChangePetSlotEffectSetter>().To<ChangePetSlotEffectSetter>().InSingletonScope();
  ToTemplate(k.Bind<ChangePetSlotEffectView>(), changePetSlotEffectView_).InSingletonScope();
  k.Bind<UpdatePlayerPetSlotRequestPackageHolder>().ToSelf().InSingletonScope();
  k.Bind<IChangePetSlotEffectHandler>().To<ChangePetSlotEffectHandler>().InSingletonScope();
  // What no module lists (the scene's container is strict): the sender, whose trigger is its own, and the
  // setter the room's procedure sets up.
  k.Bind<UpdatePlayerPetSlotCommandTrigger>().ToSelf();
  // Must be a singleton: ChangePetSlotHandler registers for the sender's events in SetUp and later
  // sends through it, and a second instance would answer to nobody.
  k.Bind<ChangePetSlotProtocolSender>().ToSelf().InSingletonScope();
  k.Bind<ChangePetSlotSetter>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::PetSlotSystem

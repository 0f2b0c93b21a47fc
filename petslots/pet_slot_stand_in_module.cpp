/*
 * Fills the scene's kernel with the bindings of the pet slot services. Load asks the kernel for no
 * object itself: the only lookups sit in activation callbacks and run when a view is activated.
 * All bindings but one are given singleton scope or a constant, so their users share state through
 * the same instance. Views are bound to templates, and two of them are handed the sound player on
 * activation, which has to be bound elsewhere in the kernel.
 */
#include "petslots/pet_slot_stand_in_module.h"

#include "framework/audio/audio_players.h"
#include "framework/templates/template_binding.h"
#include "petslots/changing/change_pet_slot_protocol_sender.h"
#include "petslots/changing/change_pet_slot_setter.h"
#include "petslots/changing/update_player_pet_slot_request.h"
#include "petslots/gateway/game_score_exchanger.h"
#include "petslots/gateway/pin_ball_game_record.h"
#include "petslots/joining/change_pet_slot_effect_facade.h"
#include "petslots/joining/change_pet_slot_effect_views.h"
#include "petslots/selecting/select_pet_control.h"
#include "petslots/selecting/selected_pet_award_credit_status_timer.h"
#include "petslots/statement/add_pin_ball_game_record_queue_command.h"
#include "petslots/statement/game_result_statement_facade.h"
#include "petslots/statement/game_result_statement_handler.h"
#include "petslots/statement/game_result_statement_presenter.h"
#include "petslots/statement/game_result_statement_protocol_sender.h"
#include "petslots/statement/pet_room_activation_setter.h"
#include "petslots/unlocking/lock_pet_slot_facade.h"
#include "petslots/unlocking/unlock_pet_slot_performer.h"
#include "petslots/views/game_result_statement_view.h"

namespace GameLogic::PetSlotSystem {

void PetSlotStandInModule::Load() {
  auto& k = *kernel_;
  // The loading's pin-ball record and slot unlocking.
  k.Bind<GetPinBallGameRecordQueueCommand>().ToSelf().InSingletonScope();
  // This binding answers requests for the interface; asking the kernel for LockPetSlotFacade
  // itself does not go through it.
  k.Bind<ILockPetSlotFacade>().To<LockPetSlotFacade>().InSingletonScope();
  k.Bind<UnlockPetSlotPerformer>().ToSelf().InSingletonScope();
  k.Bind<PinBallGameRecordProtocolHolder>().ToSelf().InSingletonScope();
  // The result statement the mini-game shell places.
  ToTemplate(k.Bind<IGameResultStatementView>(), GameResultStatementViewTemplate())
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, IGameResultStatementView& view) {
        // The view is bound by its interface, but the sound player is set on the concrete class,
        // hence the cast. As a cast to a reference, it throws std::bad_cast if the template's
        // object is of another class.
        dynamic_cast<GameResultStatementView&>(view).SetGameSoundPlayer(
            context.GetKernel().Get<GameFramework::Audio::GameSoundPlayer>());
      });
  // The statement's count-up.
  k.Bind<GameScoreExchanger>().ToSelf().InSingletonScope();
  // The object is built here during Load and handed to whoever asks for it. Its three numbers fill
  // the struct's fields in order of declaration, so reordering those fields would silently swap
  // the values.
  k.Bind<GameResultPerformanceDefine>().ToConstant(
      std::make_shared<GameResultPerformanceDefine>(GameResultPerformanceDefine{0.5f, 0.8f, 1.5f}));
  k.Bind<GameResultStatementPresenter>().ToSelf().InSingletonScope();
  k.Bind<SkipGameResultStatementSupervisor>().ToSelf().InSingletonScope();
  k.Bind<GameResultStatementHandler>().ToSelf().InSingletonScope();
  // The statement's server chain and its entry.
  k.Bind<AddPinBallGameRecordQueueCommand>().ToSelf().InSingletonScope();
  k.Bind<GameResultStatementProtocolSender>().ToSelf().InSingletonScope();
  k.Bind<GameResultStatementFacade>().ToSelf().InSingletonScope();
  // A slot change's requests: the sender's trigger is its own.
  k.Bind<UpdatePlayerPetSlotRequestPackageHolder>().ToSelf().InSingletonScope();
  // The scope is left at its default here, unlike in the neighbouring bindings. Adding
  // InSingletonScope would make the sender share its trigger with other users of the class.
  k.Bind<UpdatePlayerPetSlotCommandTrigger>().ToSelf();
  k.Bind<ChangePetSlotProtocolSender>().ToSelf().InSingletonScope();
  // The selection and the slot change the pet room's procedure sets up and ticks.
  k.Bind<SelectPetControl>().ToSelf().InSingletonScope();
  k.Bind<SelectedPetAwardCreditStatusTimer>().ToSelf().InSingletonScope();
  // The effect's handler, facade and setter are bound by interface, so their users depend on none
  // of the concrete classes; another implementation can be put in by changing these lines alone.
  k.Bind<IChangePetSlotEffectHandler>().To<ChangePetSlotEffectHandler>().InSingletonScope();
  k.Bind<IChangePetSlotEffectFacade>().To<ChangePetSlotEffectFacade>().InSingletonScope();
  k.Bind<IChangePetSlotEffectSetter>().To<ChangePetSlotEffectSetter>().InSingletonScope();
  k.Bind<ChangePetSlotSetter>().ToSelf().InSingletonScope();
  k.Bind<PetRoomActivationSetter>().ToSelf().InSingletonScope();
  // The slot change's views the room's builders place.
  ToTemplate(k.Bind<ChangePetSlotParentView>(), ChangePetSlotParentViewTemplate())
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, ChangePetSlotParentView& view) {
        // This binding names the concrete view, so the setter can be called without the cast the
        // result statement's view needs.
        view.SetGameSoundPlayer(context.GetKernel().Get<GameFramework::Audio::GameSoundPlayer>());
      });
  // This view gets no activation step, so it receives no sound player here; one that plays sounds
  // would need the same callback as the parent view.
  ToTemplate(k.Bind<ChangePetSlotEffectView>(), ChangePetSlotEffectViewTemplate()).InSingletonScope();
}

}  // namespace GameLogic::PetSlotSystem

/*
 * Registers the statement's classes in the scene's container. Apart from the timings, each binding
 * is a singleton, so everyone who asks for the presenter or the score exchanger works on the same
 * object and its state. The view is the only one built from a template object, which the
 * constructor prepares before Load hands it over.
 */
#include "petslots/statement/game_result_statement_module.h"

#include <memory>

#include "engine/container/kernel.h"
#include "framework/audio/audio_players.h"
#include "framework/templates/template_binding.h"
#include "petslots/gateway/game_score_exchanger.h"
#include "petslots/gateway/pin_ball_game_record.h"
#include "petslots/statement/add_pin_ball_game_record_queue_command.h"
#include "petslots/statement/game_result_statement_facade.h"
#include "petslots/statement/game_result_statement_presenter.h"
#include "petslots/statement/game_result_statement_protocol_sender.h"
#include "petslots/statement/pet_room_activation_setter.h"
#include "petslots/views/game_result_statement_view.h"

namespace GameLogic::PetSlotSystem {

GameResultStatementModule::GameResultStatementModule()
    : gameResultStatementView_(GameResultStatementViewTemplate()) {}

void GameResultStatementModule::Load() {
  auto& k = *kernel_;
  k.Bind<PetRoomActivationSetter>().ToSelf().InSingletonScope();
  ToTemplate(k.Bind<IGameResultStatementView>(), gameResultStatementView_)
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, IGameResultStatementView& view) {
        // The view comes from a template, so its sound player is handed over on activation.
        // Casting to a reference makes a bound object of another type throw std::bad_cast instead
        // of yielding a null pointer.
        dynamic_cast<GameResultStatementView&>(view).SetGameSoundPlayer(
            context.GetKernel().Get<GameFramework::Audio::GameSoundPlayer>());
      });
  k.Bind<GameResultStatementPresenter>().ToSelf().InSingletonScope();
  k.Bind<GameResultStatementHandler>().ToSelf().InSingletonScope();
  k.Bind<GameResultStatementFacade>().ToSelf().InSingletonScope();
  k.Bind<GameResultStatementProtocolSender>().ToSelf().InSingletonScope();
  k.Bind<SkipGameResultStatementSupervisor>().ToSelf().InSingletonScope();
  // Copies the module's timings into a shared object at Load, so changing the member afterwards
  // does not reach those who were given the constant.
  k.Bind<GameResultPerformanceDefine>().ToConstant(
      std::make_shared<GameResultPerformanceDefine>(gameResultPerformanceDefine_));
  // What no module lists (the scene's container is strict): the count-up's exchanger, the chain's pin-ball
  // record step, and the loading's pin-ball record step with the record it keeps.
  k.Bind<GameScoreExchanger>().ToSelf().InSingletonScope();
  k.Bind<AddPinBallGameRecordQueueCommand>().ToSelf().InSingletonScope();
  k.Bind<GetPinBallGameRecordQueueCommand>().ToSelf().InSingletonScope();
  k.Bind<PinBallGameRecordProtocolHolder>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::PetSlotSystem

/*
 * Declares the exit from a slot game as a chain of three classes linked by events: the command
 * reports an account answer, the facade listens to it and resets the game, the setter listens to
 * the facade and opens the pet room. Each link is a Register method that takes a plain callback,
 * so the command knows nothing of the facade and the facade nothing of the pet room's display. The
 * facade also keeps a flag that is cleared by ExpectExitFlow and set when an answer has been
 * handled.
 */
#pragma once
// The way back after a slot game's result: refresh the account, put the game back to its start and show the
// pet room; the tutorial takes the same reset without the server.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "slotgame/game/game_machine_tag.h"

namespace GameFramework::StateMachineSystem {
class StateMachine;
}  // namespace GameFramework::StateMachineSystem

namespace GameNetwork {
class GameCurrencyNumberWriter;
class GetAccountInfoQueueCommand;
}  // namespace GameNetwork
namespace GameUI {
class IntimacyUIPresenter;
}
namespace GameLogic::AchievementSystem {
class CheckAchievementStatusCommandTrigger;
}
namespace GameLogic::AnimationSystem {
class AnimatorResetCommand;
}
namespace GameLogic::RewardSystem {
class SeasonPassFacade;
class StatementPresenter;
}  // namespace GameLogic::RewardSystem
namespace GameLogic::PetRoomSystem {
class DisplayPetRoomFacade;
}

namespace GameLogic::LittlePirrinGame {

class AutoPlayPresenter;
class BetAmountHandler;
class BlockadeStartPresenter;
class GameCurrencyDisplayer;
class GamblingStartPresenter;
class ILittlePirrinManualDetailView;
class LittlePirrinManualDetailPresenter;
class ItemPresentersHandler;
class TrainAwardAccumulatedData;

// Refreshes the account after a game; its answer runs the player-data handler, then the achievement check.
class SendLeaveGameProtocolCommand {
 public:
  using Inject = Engine::DI::Deps<AchievementSystem::CheckAchievementStatusCommandTrigger,
                                  GameNetwork::GetAccountInfoQueueCommand>;
  SendLeaveGameProtocolCommand(
      std::shared_ptr<AchievementSystem::CheckAchievementStatusCommandTrigger>
          checkAchievementStatusCommandTrigger,
      std::shared_ptr<GameNetwork::GetAccountInfoQueueCommand> getAccountInfoQueueCommand);
  // The returned Subscription belongs to the caller; ResetLittlePirrinGameFacade stores it in a
  // member and replaces it at each exit.
  Engine::Subscription RegisterOnReceivedPlayerDataEvent(std::function<void()> action) {
    return onReceivedPlayerDataEvent_.Register(std::move(action));
  }
  // Returns no result; a caller learns of the answer through the event, so it registers before
  // calling.
  void Request();

 private:
  void OnReceivedAccountInfo_();

  std::shared_ptr<AchievementSystem::CheckAchievementStatusCommandTrigger>
      checkAchievementStatusCommandTrigger_;
  std::shared_ptr<GameNetwork::GetAccountInfoQueueCommand> getAccountInfoQueueCommand_;
  // Without arguments: the event says that the account data has arrived, and the data itself is
  // not carried along.
  Engine::SingleListener<> onReceivedPlayerDataEvent_;
  Engine::Subscription accountInfoSubscription_;
};
// Pairs with ENGINE_DI_FACTORY in the source file; a class added here needs both lines.
ENGINE_DI_FACTORY_DECL(SendLeaveGameProtocolCommand)

class ResetLittlePirrinGameFacade {
 public:
  // Needed because the class is open to derivation through its virtual reset: a derived object may
  // then be deleted through a base pointer.
  virtual ~ResetLittlePirrinGameFacade() = default;
  using StateMachine = GameFramework::StateMachineSystem::StateMachine;
  using Inject =
      Engine::DI::Deps<Engine::DI::Tagged<StateMachine, LittlePirrinGameStateMachine>,
                       AnimationSystem::AnimatorResetCommand, GameUI::IntimacyUIPresenter, BetAmountHandler,
                       GamblingStartPresenter, AutoPlayPresenter, BlockadeStartPresenter,
                       RewardSystem::StatementPresenter, TrainAwardAccumulatedData, ItemPresentersHandler,
                       GameCurrencyDisplayer, LittlePirrinManualDetailPresenter,
                       GameNetwork::GameCurrencyNumberWriter, SendLeaveGameProtocolCommand>;
  // The parameters mirror the Inject list one for one; only the machine is asked for by tag, since
  // StateMachine is a general framework type.
  ResetLittlePirrinGameFacade(
      std::shared_ptr<StateMachine> stateMachine,
      std::shared_ptr<AnimationSystem::AnimatorResetCommand> animatorResetCommand,
      std::shared_ptr<GameUI::IntimacyUIPresenter> intimacyUiPresenter,
      std::shared_ptr<BetAmountHandler> betAmountHandler,
      std::shared_ptr<GamblingStartPresenter> gamblingStartPresenter,
      std::shared_ptr<AutoPlayPresenter> autoPlayPresenter,
      std::shared_ptr<BlockadeStartPresenter> blockadeStartPresenter,
      std::shared_ptr<RewardSystem::StatementPresenter> statementPresenter,
      std::shared_ptr<TrainAwardAccumulatedData> trainAwardAccumulatedData,
      std::shared_ptr<ItemPresentersHandler> itemPresentersHandler,
      std::shared_ptr<GameCurrencyDisplayer> gameCurrencyDisplayer,
      std::shared_ptr<LittlePirrinManualDetailPresenter> littlePirrinManualDetailPresenter,
      std::shared_ptr<GameNetwork::GameCurrencyNumberWriter> gameCurrencyNumberWriter,
      std::shared_ptr<SendLeaveGameProtocolCommand> sendLeaveGameProtocolCommand);
  // After the result statement: the account refreshed, then the reset and the pet room. Once per game:
  // after a finished exit, another run (the statement's end and the check-out's exit both lead here)
  // does nothing until the next game's result is recorded.
  void ExecuteExitLittlePirrinGameFlow();
  // A game's result is recorded: its exit flow is due.
  void ExpectExitFlow() { exitFlowDone_ = false; }
  // The same reset without the server.
  virtual void ResetGameStateAfterLeaveLittlePirrinGame();
  // Fires on both ways back, after the server's answer and after the reset without it, so a
  // listener cannot tell them apart.
  Engine::Subscription RegisterOnEnterPetRoomEvent(std::function<void()> action) {
    return onEnterPetRoomEvent_.Register(std::move(action));
  }

 private:
  void OnReceivedPlayerData_();
  // Common tail of both resets; it expects the caller to have sent the machine to init already.
  void ResetGameState_();
  void ResetLittlePirrinGameView_();

  std::shared_ptr<StateMachine> stateMachine_;
  std::shared_ptr<AnimationSystem::AnimatorResetCommand> animatorResetCommand_;
  std::shared_ptr<GameUI::IntimacyUIPresenter> intimacyUiPresenter_;
  std::shared_ptr<BetAmountHandler> betAmountHandler_;
  std::shared_ptr<GamblingStartPresenter> gamblingStartPresenter_;
  std::shared_ptr<AutoPlayPresenter> autoPlayPresenter_;
  std::shared_ptr<BlockadeStartPresenter> blockadeStartPresenter_;
  std::shared_ptr<RewardSystem::StatementPresenter> statementPresenter_;
  std::shared_ptr<TrainAwardAccumulatedData> trainAwardAccumulatedData_;
  std::shared_ptr<ItemPresentersHandler> itemPresentersHandler_;
  std::shared_ptr<GameCurrencyDisplayer> gameCurrencyDisplayer_;
  std::shared_ptr<LittlePirrinManualDetailPresenter> littlePirrinManualDetailPresenter_;
  std::shared_ptr<GameNetwork::GameCurrencyNumberWriter> gameCurrencyNumberWriter_;
  std::shared_ptr<SendLeaveGameProtocolCommand> sendLeaveGameProtocolCommand_;
  Engine::SingleListener<> onEnterPetRoomEvent_;
  Engine::Subscription receivedPlayerDataSubscription_;
  // Starts false, so the first exit needs no ExpectExitFlow call. Over two games it runs false,
  // true at the first answer, false at ExpectExitFlow, true at the next answer; an exit asked for
  // while it is true sends no request.
  bool exitFlowDone_ = false;
};
ENGINE_DI_FACTORY_DECL(ResetLittlePirrinGameFacade)

// Shows the pet room once the game is reset.
class LeaveLittlePirrinGameSetter {
 public:
  using Inject = Engine::DI::Deps<ResetLittlePirrinGameFacade, PetRoomSystem::DisplayPetRoomFacade,
                                  RewardSystem::SeasonPassFacade>;
  LeaveLittlePirrinGameSetter(std::shared_ptr<ResetLittlePirrinGameFacade> resetLittlePirrinGameFacade,
                              std::shared_ptr<PetRoomSystem::DisplayPetRoomFacade> displayPetRoomFacade,
                              std::shared_ptr<RewardSystem::SeasonPassFacade> seasonPassFacade)
      : resetLittlePirrinGameFacade_(std::move(resetLittlePirrinGameFacade)),
        displayPetRoomFacade_(std::move(displayPetRoomFacade)),
        seasonPassFacade_(std::move(seasonPassFacade)) {}
  // To be called before a game is left: until then the pet-room event has no listener from this
  // class, and the reset ends without this class showing the room.
  void SetUp();

 private:
  std::shared_ptr<ResetLittlePirrinGameFacade> resetLittlePirrinGameFacade_;
  std::shared_ptr<PetRoomSystem::DisplayPetRoomFacade> displayPetRoomFacade_;
  std::shared_ptr<RewardSystem::SeasonPassFacade> seasonPassFacade_;
  // Kept as a member, so the registration does not end with SetUp's scope.
  Engine::Subscription enterPetRoomSubscription_;
};
ENGINE_DI_FACTORY_DECL(LeaveLittlePirrinGameSetter)

}  // namespace GameLogic::LittlePirrinGame

/*
 * Declares the single entry point through which both mini-games and the pin-ball tutorial reach
 * the result statement. A normal round goes through SetUp once, then SetGameResult,
 * ExecuteGameResult and the end event, with OnUpdate called throughout to move the timed parts on.
 * The tutorial calls replace the last two steps and let the caller decide when requests go out and
 * when the statement closes. Fields set by SetGameResult carry the round's data between these
 * calls.
 */
#pragma once
// The result statement after either mini-game: takes the game's result, plays the count-up while the
// server chain records the game, and brings the pet room back when the player exits.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "pinball/game_result.h"
#include "ui/currency/currency_tags.h"

namespace GameFramework::Audio {
class GameBGMPlayer;
}  // namespace GameFramework::Audio

namespace GameFramework::StateMachineSystem {
class StateMachine;
}  // namespace GameFramework::StateMachineSystem

namespace GameLogic::AchievementSystem {
class IDailyPinBallGameLocalTxtHolder;
}  // namespace GameLogic::AchievementSystem

namespace GameLogic::GameSystem {
// Serves only as a tag in Inject, to tell this GameCamera from others of the same type.
struct LittleGameCamera;
}  // namespace GameLogic::GameSystem

namespace GameLogic::LittlePirrinGame {
class GameCurrencyDisplayer;
class GameCurrencyPresenter;
class LittleGameCatPresenter;
}  // namespace GameLogic::LittlePirrinGame

namespace GameLogic::PetRoomSystem {
class IncreasePetIntimacyHolder;
class SpendTotalCreditHolder;
// A tag as well: the object passed in is a plain StateMachine, and the tag says which one.
struct PetRoomStateMachine;
}  // namespace GameLogic::PetRoomSystem

namespace GameLogic::RewardSystem {
class BeforeStatementPetStateHolder;
}  // namespace GameLogic::RewardSystem

namespace GameLogic::TutorialSystem {
struct TutorialPinBallGameSetting;
}  // namespace GameLogic::TutorialSystem

namespace GameNetwork {
class AccountInfo;
}  // namespace GameNetwork

namespace GameUI {
class GameCamera;
}  // namespace GameUI

namespace GameLogic::PetSlotSystem {

class AddPinBallGameRecordQueueCommand;
class GameResultStatementHandler;
class GameResultStatementProtocolSender;
class GameScoreExchanger;

// Decides the server path: PinBallGame sends its record before the statement, LittlePirrinGame
// sends the statement alone.
enum class LittleGameType { LittlePirrinGame = 0, PinBallGame = 1 };

class GameResultStatementFacade {
 public:
  virtual ~GameResultStatementFacade() = default;
  using StateMachine = GameFramework::StateMachineSystem::StateMachine;
  using CurrencyPresenter = LittlePirrinGame::GameCurrencyPresenter;
  using Inject = Engine::DI::Deps<
      GameResultStatementHandler, GameResultStatementProtocolSender, LittlePirrinGame::GameCurrencyDisplayer,
      Engine::DI::Tagged<StateMachine, PetRoomSystem::PetRoomStateMachine>,
      PetRoomSystem::SpendTotalCreditHolder, RewardSystem::BeforeStatementPetStateHolder,
      PetRoomSystem::IncreasePetIntimacyHolder, GameFramework::Audio::GameBGMPlayer,
      LittlePirrinGame::LittleGameCatPresenter,
      Engine::DI::Tagged<GameUI::GameCamera, GameSystem::LittleGameCamera>, AddPinBallGameRecordQueueCommand,
      GameNetwork::AccountInfo, Engine::DI::Tagged<CurrencyPresenter, GameUI::CoinTreasureTag>,
      Engine::DI::Tagged<CurrencyPresenter, GameUI::YarnTreasureTag>, GameScoreExchanger,
      TutorialSystem::TutorialPinBallGameSetting, AchievementSystem::IDailyPinBallGameLocalTxtHolder>;
  // Parameters follow the order in Inject. The coin and yarn presenters have the same C++ type, so
  // swapping them would still compile and put each number on the wrong display; only the order and
  // the tags keep them apart.
  GameResultStatementFacade(
      std::shared_ptr<GameResultStatementHandler> gameResultStatementHandler,
      std::shared_ptr<GameResultStatementProtocolSender> gameResultStatementProtocolSender,
      std::shared_ptr<LittlePirrinGame::GameCurrencyDisplayer> gameCurrencyDisplayer,
      std::shared_ptr<StateMachine> petRoomStateMachine,
      std::shared_ptr<PetRoomSystem::SpendTotalCreditHolder> spendTotalCreditHolder,
      std::shared_ptr<RewardSystem::BeforeStatementPetStateHolder> beforeStatementPetStateHolder,
      std::shared_ptr<PetRoomSystem::IncreasePetIntimacyHolder> increasePetIntimacyHolder,
      std::shared_ptr<GameFramework::Audio::GameBGMPlayer> gameBgmPlayer,
      std::shared_ptr<LittlePirrinGame::LittleGameCatPresenter> littleGameCatPresenter,
      std::shared_ptr<GameUI::GameCamera> littleGameCamera,
      std::shared_ptr<AddPinBallGameRecordQueueCommand> addPinBallGameRecordQueueCommand,
      std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
      std::shared_ptr<CurrencyPresenter> coinCurrencyPresenter,
      std::shared_ptr<CurrencyPresenter> yarnCurrencyPresenter,
      std::shared_ptr<GameScoreExchanger> gameScoreExchanger,
      std::shared_ptr<TutorialSystem::TutorialPinBallGameSetting> tutorialPinBallGameSetting,
      std::shared_ptr<AchievementSystem::IDailyPinBallGameLocalTxtHolder> dailyPinBallGameLocalTxtHolder);

  // Call before the first statement is shown, since it sets up the handler and listens for its
  // exit.
  void SetUp();
  // A pin-ball game's balls and cups also go to today's pin-ball record.
  virtual void SetGameResult(const PinBall::GameResult& gameResult);
  // Leaves gameResult_ and the daily record alone. It is not virtual, unlike the other overload; a
  // derived class that overrides that one hides this one unless it adds a using declaration.
  void SetGameResult(int score, int consumeCredit);
  // The count-up and the server chain, side by side.
  void ExecuteGameResult();
  // The one action run after the player exits the statement.
  Engine::Subscription RegisterOnEndOfStatementEvent(std::function<void()> action) {
    return onEndOfStatementEvent_.Register(std::move(action));
  }
  // Has to be called regularly, because the opening delay and the pause after each level rise run
  // on this time.
  void OnUpdate(float deltaTime);

  // The pin-ball tutorial's statement: the count-up without requests, the chain on its own, and a leave
  // without the room's transition.
  virtual void ExecuteTutorialResult();
  // Takes the same path as a normal round, so the type set by SetGameResult still decides whether
  // a record goes first.
  virtual void SendGameResultProtocolWithTutorial();
  // Handed straight to the protocol sender. In a pin-ball round that sender is used only after the
  // record step has ended.
  virtual void RegisterOnceOnReceivedGameResultProtocolEvent(std::function<void()> action);
  // Hides the statement and the mini-game and restores the home music; the end-of-statement
  // listener is not run.
  virtual void LeaveGameResultWithTutorial();

 private:
  // Expects the raw score, which may be negative after a lost game.
  void SetGain_(int score);
  void SendGameResultProtocol_();
  void EndOfStatement_();
  void HideLittleGame_();

  std::shared_ptr<GameResultStatementHandler> gameResultStatementHandler_;
  std::shared_ptr<GameResultStatementProtocolSender> gameResultStatementProtocolSender_;
  std::shared_ptr<LittlePirrinGame::GameCurrencyDisplayer> gameCurrencyDisplayer_;
  std::shared_ptr<StateMachine> petRoomStateMachine_;
  std::shared_ptr<PetRoomSystem::SpendTotalCreditHolder> spendTotalCreditHolder_;
  std::shared_ptr<RewardSystem::BeforeStatementPetStateHolder> beforeStatementPetStateHolder_;
  std::shared_ptr<PetRoomSystem::IncreasePetIntimacyHolder> increasePetIntimacyHolder_;
  std::shared_ptr<GameFramework::Audio::GameBGMPlayer> gameBgmPlayer_;
  std::shared_ptr<LittlePirrinGame::LittleGameCatPresenter> littleGameCatPresenter_;
  std::shared_ptr<GameUI::GameCamera> littleGameCamera_;
  std::shared_ptr<AddPinBallGameRecordQueueCommand> addPinBallGameRecordQueueCommand_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  std::shared_ptr<CurrencyPresenter> coinCurrencyPresenter_;
  std::shared_ptr<CurrencyPresenter> yarnCurrencyPresenter_;
  std::shared_ptr<GameScoreExchanger> gameScoreExchanger_;
  std::shared_ptr<TutorialSystem::TutorialPinBallGameSetting> tutorialPinBallGameSetting_;
  std::shared_ptr<AchievementSystem::IDailyPinBallGameLocalTxtHolder> dailyPinBallGameLocalTxtHolder_;

  // Filled by the pin-ball overload only, and read by the record step and the tutorial's yarn
  // figure.
  PinBall::GameResult gameResult_;
  LittleGameType littleGameType_ = LittleGameType::LittlePirrinGame;
  // Coins spent in the round, taken off the displayed balance in ExecuteGameResult; the tutorial's
  // display does not use it.
  int spendCoinAmount_ = 0;
  Engine::SingleListener<> onEndOfStatementEvent_;
  Engine::Subscription handlerEnd_;
  // Assigned anew for each pin-ball send, and separate from handlerEnd_, which is set once in
  // SetUp.
  Engine::Subscription pinBallRecordEnd_;
};
ENGINE_DI_FACTORY_DECL(GameResultStatementFacade)

}  // namespace GameLogic::PetSlotSystem

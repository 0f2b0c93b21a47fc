/*
 * Declares the bridge that listens for the end of two mini-games and reacts to each with a handler
 * of its own. It stores no result; what it keeps besides its collaborators is three subscriptions.
 * The owner calls SetUp before the games are played and then passes the elapsed time to OnUpdate,
 * without which the statement is not ticked from here.
 */
#pragma once
// Hands a finished mini-game to the result statement and brings the pet room back after it.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/console.h"
#include "engine/core/subscription.h"

namespace GameLogic::LittlePirrinGame {
// The results are used here only as reference parameters, so the headers of the games are needed
// just in the source file.
class LittlePirrinGameLeaveGameFacade;
class ResetLittlePirrinGameFacade;
struct LittlePirrinGameResult;
}  // namespace GameLogic::LittlePirrinGame

namespace GameLogic::PinBall {
class PinBallGameFacade;
struct GameResult;
}  // namespace GameLogic::PinBall

namespace GameUI {
class FeedRoomEscapeObserver;
class PinBallGameEscapeObserver;
}  // namespace GameUI

namespace GameLogic::PetSlotSystem {

class GameResultStatementFacade;

class PetRoomActivationSetter {
 public:
  using Inject =
      Engine::DI::Deps<GameResultStatementFacade, PinBall::PinBallGameFacade,
                       LittlePirrinGame::LittlePirrinGameLeaveGameFacade,
                       LittlePirrinGame::ResetLittlePirrinGameFacade, GameUI::PinBallGameEscapeObserver,
                       GameUI::FeedRoomEscapeObserver, Engine::Console>;
  PetRoomActivationSetter(std::shared_ptr<GameResultStatementFacade> gameResultStatementFacade,
                          std::shared_ptr<PinBall::PinBallGameFacade> pinBallGameFacade,
                          std::shared_ptr<LittlePirrinGame::LittlePirrinGameLeaveGameFacade> leaveGameFacade,
                          std::shared_ptr<LittlePirrinGame::ResetLittlePirrinGameFacade> resetGameFacade,
                          std::shared_ptr<GameUI::PinBallGameEscapeObserver> pinBallGameEscapeObserver,
                          std::shared_ptr<GameUI::FeedRoomEscapeObserver> feedRoomEscapeObserver,
                          std::shared_ptr<Engine::Console> console);
  virtual ~PetRoomActivationSetter() = default;
  // Virtual like the destructor and OnUpdate, so a derived class can stand in for the bridge; an
  // override that skips this body leaves the games' events unhooked.
  virtual void SetUp();
  // Ticks the statement.
  virtual void OnUpdate(float deltaTime);

 private:
  // The result is read and passed on within the call and no reference to it is kept, so the sender
  // may drop it afterwards.
  void OnLeavePinBallGame_(const PinBall::GameResult& gameResult);
  void OnRecordEnd_(const LittlePirrinGame::LittlePirrinGameResult& result);

  std::shared_ptr<GameResultStatementFacade> gameResultStatementFacade_;
  std::shared_ptr<PinBall::PinBallGameFacade> pinBallGameFacade_;
  std::shared_ptr<LittlePirrinGame::LittlePirrinGameLeaveGameFacade> littlePirrinGameLeaveGameFacade_;
  std::shared_ptr<LittlePirrinGame::ResetLittlePirrinGameFacade> resetLittlePirrinGameFacade_;
  std::shared_ptr<GameUI::PinBallGameEscapeObserver> pinBallGameEscapeObserver_;
  std::shared_ptr<GameUI::FeedRoomEscapeObserver> feedRoomEscapeObserver_;
  std::shared_ptr<Engine::Console> console_;
  // This and recordEnd_ are obtained in SetUp and serve game after game. The callbacks capture
  // this, and being declared after the facades, the handles are destroyed before this object lets
  // go of them.
  Engine::Subscription leavePinBallGame_;
  Engine::Subscription recordEnd_;
  // One slot for both games, assigned anew at each game's end because the way back depends on
  // which game was played.
  Engine::Subscription endOfStatement_;
};
ENGINE_DI_FACTORY_DECL(PetRoomActivationSetter)

}  // namespace GameLogic::PetSlotSystem

/*
 * Connects the ends of two mini-games to one statement. Both handlers follow the same order:
 * register the way back, hand over the result, start the statement. They differ in the way back,
 * which runs only after the player leaves the statement. SetUp has to run before a game ends for
 * that end to be noticed, and OnUpdate passes the elapsed time on.
 */
#include "petslots/statement/pet_room_activation_setter.h"

#include <fmt/format.h>

#include "engine/container/factory.h"
#include "petslots/statement/game_result_statement_facade.h"
#include "pinball/pin_ball_game_facade.h"
#include "slotgame/game/leave_game.h"
#include "slotgame/shell/little_pirrin_game_leave_game_facade.h"
#include "slotgame/shell/little_pirrin_game_result.h"
#include "ui/backkey/escape_observers.h"

namespace GameLogic::PetSlotSystem {

PetRoomActivationSetter::PetRoomActivationSetter(
    std::shared_ptr<GameResultStatementFacade> gameResultStatementFacade,
    std::shared_ptr<PinBall::PinBallGameFacade> pinBallGameFacade,
    std::shared_ptr<LittlePirrinGame::LittlePirrinGameLeaveGameFacade> leaveGameFacade,
    std::shared_ptr<LittlePirrinGame::ResetLittlePirrinGameFacade> resetGameFacade,
    std::shared_ptr<GameUI::PinBallGameEscapeObserver> pinBallGameEscapeObserver,
    std::shared_ptr<GameUI::FeedRoomEscapeObserver> feedRoomEscapeObserver,
    std::shared_ptr<Engine::Console> console)
    : gameResultStatementFacade_(std::move(gameResultStatementFacade)),
      pinBallGameFacade_(std::move(pinBallGameFacade)),
      littlePirrinGameLeaveGameFacade_(std::move(leaveGameFacade)),
      resetLittlePirrinGameFacade_(std::move(resetGameFacade)),
      pinBallGameEscapeObserver_(std::move(pinBallGameEscapeObserver)),
      feedRoomEscapeObserver_(std::move(feedRoomEscapeObserver)),
      console_(std::move(console)) {}

void PetRoomActivationSetter::SetUp() {
  // The statement is set up before the games' events are hooked, so a game's end cannot reach a
  // statement that is not ready.
  gameResultStatementFacade_->SetUp();
  leavePinBallGame_ = pinBallGameFacade_->RegisterOnLeaveGameEvent(
      [this](const PinBall::GameResult& gameResult) { OnLeavePinBallGame_(gameResult); });
  recordEnd_ = littlePirrinGameLeaveGameFacade_->RegisterOnRecordEndEvent(
      [this](const LittlePirrinGame::LittlePirrinGameResult& result) { OnRecordEnd_(result); });
}

void PetRoomActivationSetter::OnUpdate(float deltaTime) { gameResultStatementFacade_->OnUpdate(deltaTime); }

void PetRoomActivationSetter::OnLeavePinBallGame_(const PinBall::GameResult& gameResult) {
  console_->Log(fmt::format("Spend Balls:{}", gameResult.SpendBalls));
  console_->Log(fmt::format("Spend Credits:{}", gameResult.SpendCredits));
  console_->Log(fmt::format("Win Score:{}", gameResult.WinScore));
  // Registered before the statement starts, so the way back is in place however soon the statement
  // ends. Storing it in endOfStatement_ replaces the handle left by the previous game, of either
  // kind.
  endOfStatement_ = gameResultStatementFacade_->RegisterOnEndOfStatementEvent(
      [this] { pinBallGameEscapeObserver_->LeavePinBallGame(); });
  // ExecuteGameResult takes no argument, so the result has to be set first.
  gameResultStatementFacade_->SetGameResult(gameResult);
  gameResultStatementFacade_->ExecuteGameResult();
}

void PetRoomActivationSetter::OnRecordEnd_(const LittlePirrinGame::LittlePirrinGameResult& result) {
  // The lambda captures only this and not result, which is a reference that may be gone by the
  // time the player exits.
  endOfStatement_ = gameResultStatementFacade_->RegisterOnEndOfStatementEvent([this] {
    // The game's exit flow is started before the escape observer is told that the game was left.
    resetLittlePirrinGameFacade_->ExecuteExitLittlePirrinGameFlow();
    feedRoomEscapeObserver_->LeaveLittlePirrinGame();
  });
  // This game hands over its score and spent credits as two values, while the pin-ball game passes
  // its whole result to another overload.
  gameResultStatementFacade_->SetGameResult(result.GameScore, result.SpendCredit);
  gameResultStatementFacade_->ExecuteGameResult();
}

ENGINE_DI_FACTORY(PetRoomActivationSetter)

}  // namespace GameLogic::PetSlotSystem

/*
 * Sends one game's ball and cup counts under the player's ID and ends the queued step when the
 * reply arrives. SetGameResult has to come before the step runs, as ExecuteCommand reads the
 * stored result.
 */
#include "petslots/statement/add_pin_ball_game_record_queue_command.h"

#include "engine/container/factory.h"
#include "petslots/gateway/pin_ball_game_record.h"

namespace GameLogic::PetSlotSystem {

void AddPinBallGameRecordQueueCommand::ExecuteCommand() {
  GameNetwork::AddPinBallGameRecordPackage package;
  package.PlayerID = accountInfo_->PlayerIdText();
  package.BallCount = gameResult_.SpendBalls;
  package.FishCupCount = gameResult_.FishCupCount;
  package.GoldenCupCount = gameResult_.GoldenCupCount;
  answerSubscription_ = command_->SendAddPinBallGameRecordProtocol(
      package, [this](std::shared_ptr<GameNetwork::AddPinBallGameRecordResultPackage> reply) {
        // Stored before End_, so that whatever follows this step finds the new totals.
        holder_->SetPackage(*reply);
        End_();
      });
}

ENGINE_DI_FACTORY(AddPinBallGameRecordQueueCommand)

}  // namespace GameLogic::PetSlotSystem

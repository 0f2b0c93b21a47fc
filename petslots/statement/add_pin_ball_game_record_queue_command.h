#pragma once
// Adds a pin-ball game's balls and cups to the player's totals on the server; the reply's new totals go
// into the holder, then the step ends.
#include <memory>

#include "engine/container/deps.h"
#include "network/queued/base_queued_command.h"
#include "pinball/game_result.h"

namespace GameNetwork {
class AccountInfo;
class AddPinBallGameRecordCommand;
}  // namespace GameNetwork

namespace GameLogic::PetSlotSystem {

class PinBallGameRecordProtocolHolder;

class AddPinBallGameRecordQueueCommand : public GameNetwork::DeferredQueuedCommand {
 public:
  using Inject = Engine::DI::Deps<GameNetwork::AddPinBallGameRecordCommand, GameNetwork::AccountInfo,
                                  PinBallGameRecordProtocolHolder>;
  AddPinBallGameRecordQueueCommand(std::shared_ptr<GameNetwork::AddPinBallGameRecordCommand> command,
                                   std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
                                   std::shared_ptr<PinBallGameRecordProtocolHolder> holder)
      : command_(std::move(command)), accountInfo_(std::move(accountInfo)), holder_(std::move(holder)) {}
  void SetGameResult(const PinBall::GameResult& gameResult) { gameResult_ = gameResult; }
  void ExecuteCommand() override;

 private:
  std::shared_ptr<GameNetwork::AddPinBallGameRecordCommand> command_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  std::shared_ptr<PinBallGameRecordProtocolHolder> holder_;
  PinBall::GameResult gameResult_;
};
ENGINE_DI_FACTORY_DECL(AddPinBallGameRecordQueueCommand)

}  // namespace GameLogic::PetSlotSystem

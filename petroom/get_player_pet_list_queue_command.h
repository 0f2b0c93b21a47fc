#pragma once
// Request step: asks the server for the player's cats and keeps them in the holder, then ends.
#include <memory>

#include "engine/container/deps.h"
#include "network/queued/base_queued_command.h"

namespace GameNetwork {
class AccountInfo;
class GetPlayerPetListCommand;
}  // namespace GameNetwork

namespace GameLogic::PetRoomSystem {

class GetPlayerPetListProtocolHolder;

class GetPlayerPetListQueueCommand : public GameNetwork::DeferredQueuedCommand {
 public:
  using Inject = Engine::DI::Deps<GameNetwork::GetPlayerPetListCommand, GetPlayerPetListProtocolHolder,
                                  GameNetwork::AccountInfo>;
  GetPlayerPetListQueueCommand(std::shared_ptr<GameNetwork::GetPlayerPetListCommand> command,
                               std::shared_ptr<GetPlayerPetListProtocolHolder> holder,
                               std::shared_ptr<GameNetwork::AccountInfo> accountInfo)
      : command_(std::move(command)), holder_(std::move(holder)), accountInfo_(std::move(accountInfo)) {}
  // Sends "GetPlayerPetList"; the answer replaces the holder's list, then the step ends. No answer: the
  // holder keeps its list and the step never ends.
  void ExecuteCommand() override;

 private:
  std::shared_ptr<GameNetwork::GetPlayerPetListCommand> command_;
  std::shared_ptr<GetPlayerPetListProtocolHolder> holder_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
};
ENGINE_DI_FACTORY_DECL(GetPlayerPetListQueueCommand)

}  // namespace GameLogic::PetRoomSystem

#pragma once
// The shape of a step that sends one player path (the player id its only field) and ends on the reply.
#include <memory>
#include <string>

#include "network/account/account_info.h"
#include "network/queued/base_queued_command.h"

namespace GameNetwork {

template <class Command>
using PlayerSend = Engine::Subscription (Command::*)(const std::string&, typename Command::AnswerAction);

// Its operations are compiled once, in the .cpp of the feature that owns the step (`template class
// PlayerRequestQueueCommand<Command, Send>;` after player_request_queue_command_define.h), not in every file
// that names the step.
template <class Command, PlayerSend<Command> Send>
class PlayerRequestQueueCommand : public DeferredQueuedCommand {
 public:
  using Reply = typename Command::AnswerPackage;
  using Inject = Engine::DI::Deps<Command, AccountInfo>;
  PlayerRequestQueueCommand(std::shared_ptr<Command> command, std::shared_ptr<AccountInfo> accountInfo)
      : command_(std::move(command)), accountInfo_(std::move(accountInfo)) {}
  void ExecuteCommand() override;

 protected:
  // What the step keeps of the reply, before it ends.
  virtual void OnReply_(std::shared_ptr<Reply>);

 private:
  std::shared_ptr<Command> command_;
  std::shared_ptr<AccountInfo> accountInfo_;
};

}  // namespace GameNetwork

#pragma once
// The shape of a step that sends one player path (the player id its only field) and ends on the reply.
#include <memory>
#include <string>

#include "network/account/account_info.h"
#include "network/queued/base_queued_command.h"

namespace GameNetwork {

template <class Command>
using PlayerSend = Engine::Subscription (Command::*)(const std::string&, typename Command::AnswerAction);

template <class Command, PlayerSend<Command> Send>
class PlayerRequestQueueCommand : public DeferredQueuedCommand {
 public:
  using Reply = typename Command::AnswerPackage;
  using Inject = Engine::DI::Deps<Command, AccountInfo>;
  PlayerRequestQueueCommand(std::shared_ptr<Command> command, std::shared_ptr<AccountInfo> accountInfo)
      : command_(std::move(command)), accountInfo_(std::move(accountInfo)) {}
  void ExecuteCommand() override {
    answerSubscription_ =
        ((*command_).*Send)(accountInfo_->PlayerIdText(), [this](std::shared_ptr<Reply> reply) {
          OnReply_(std::move(reply));
          End_();
        });
  }

 protected:
  // What the step keeps of the reply, before it ends.
  virtual void OnReply_(std::shared_ptr<Reply>) {}

 private:
  std::shared_ptr<Command> command_;
  std::shared_ptr<AccountInfo> accountInfo_;
};

}  // namespace GameNetwork

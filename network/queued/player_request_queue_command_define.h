#pragma once
// The operations of PlayerRequestQueueCommand. Include only from the .cpp file that instantiates a
// feature's steps (`template class PlayerRequestQueueCommand<Command, Send>;`), or from a test that
// declares steps of its own.
#include <memory>
#include <utility>

#include "network/queued/player_request_queue_command.h"

namespace GameNetwork {

template <class Command, PlayerSend<Command> Send>
void PlayerRequestQueueCommand<Command, Send>::ExecuteCommand() {
  answerSubscription_ =
      ((*command_).*Send)(accountInfo_->PlayerIdText(), [this](std::shared_ptr<Reply> reply) {
        OnReply_(std::move(reply));
        End_();
      });
}

template <class Command, PlayerSend<Command> Send>
void PlayerRequestQueueCommand<Command, Send>::OnReply_(std::shared_ptr<Reply>) {}

}  // namespace GameNetwork

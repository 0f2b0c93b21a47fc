/*
 * Runs queued commands in order, with each command's reply starting the next through a shared
 * index.
 */
#include "network/queued/command_queue_invoker.h"

#include <utility>

namespace GameNetwork {

void CommandQueueInvoker::AppendRequestCommand(std::shared_ptr<CommandBase> command) {
  commandSubscriptions_.push_back(command->RegisterOnExecutedEvent(
      [this](const std::shared_ptr<NetProtocolPackage>&) { ExecuteNextCommand_(); }));
  commands_.push_back(std::move(command));
}

void CommandQueueInvoker::Request() {
  currentCmdIndex_ = 0;
  // An empty queue has no first command to run.
  if (commands_.empty()) return;
  std::shared_ptr<CommandBase> first = commands_.front();  // kept alive while it runs
  first->Execute();
  // Fires once the first Execute returns; commands that reply at once may already have run the
  // queue to its end event.
  onExecuteEvent_.Invoke();
}

void CommandQueueInvoker::ExecuteNextCommand_() {
  // With two commands, the first reply moves the index to 1 and runs the second; the next moves it
  // to 2 and fires the end event.
  ++currentCmdIndex_;
  if (currentCmdIndex_ < static_cast<int>(commands_.size())) {
    std::shared_ptr<CommandBase> next = commands_[currentCmdIndex_];
    next->Execute();
  } else {
    onEndEvent_.Invoke();
  }
}

}  // namespace GameNetwork

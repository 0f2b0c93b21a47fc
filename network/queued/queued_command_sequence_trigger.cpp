#include "network/queued/queued_command_sequence_trigger.h"

#include "engine/container/factory.h"

namespace GameNetwork {

QueuedCommandSequenceTrigger::QueuedCommandSequenceTrigger() : onExecuteEvent_([] {}), onEndEvent_([] {}) {}

void QueuedCommandSequenceTrigger::AppendRequestCommand(std::shared_ptr<BaseQueuedCommand> command) {
  std::weak_ptr<bool> alive = alive_;
  command->RegisterOnEndOfExecuted([this, alive] {
    if (alive.lock()) TriggerNextCommand();
  });
  requestCommands_.push_back(std::move(command));
}

void QueuedCommandSequenceTrigger::AppendRequestCommands(
    const std::vector<std::shared_ptr<BaseQueuedCommand>>& commands) {
  for (const auto& command : commands) AppendRequestCommand(command);
}

void QueuedCommandSequenceTrigger::Request() {
  if (requestCommands_.empty()) return;
  std::shared_ptr<BaseQueuedCommand> head = requestCommands_.front();  // kept alive while it runs
  head->Execute();
  auto onExecute = onExecuteEvent_;
  onExecute();
}

void QueuedCommandSequenceTrigger::RemoveHead_() {
  if (requestCommands_.empty()) return;
  requestCommands_.pop_front();
  if (requestCommands_.empty()) {
    auto onEnd = onEndEvent_;
    onEnd();
  }
}

void QueuedCommandSequenceTrigger::TriggerNextCommand() {
  RemoveHead_();
  Request();
}

void QueuedCommandSequenceTrigger::RemoveTriggeredCommand() { RemoveHead_(); }

void QueuedCommandSequenceTrigger::RegisterOnExecuteEvent(std::function<void()> action) {
  onExecuteEvent_ = action ? std::move(action) : [] {};
}

void QueuedCommandSequenceTrigger::RegisterOnEndEvent(std::function<void()> action) {
  onEndEvent_ = action ? std::move(action) : [] {};
}

ENGINE_DI_FACTORY(QueuedCommandSequenceTrigger)

}  // namespace GameNetwork

/*
 * Runs steps from a queue by letting the end of one step start the next. Appending hooks a step's
 * end to TriggerNextCommand, Request starts the head, and the head normally stays queued until its
 * end arrives.
 */
#include "network/queued/queued_command_sequence_trigger.h"

#include "engine/container/factory.h"

namespace GameNetwork {

QueuedCommandSequenceTrigger::QueuedCommandSequenceTrigger() = default;

void QueuedCommandSequenceTrigger::AppendRequestCommand(std::shared_ptr<BaseQueuedCommand> command) {
  stepSubscriptions_.push_back(command->RegisterOnEndOfExecuted([this] { TriggerNextCommand(); }));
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
  // A step that ends inside Execute has already started its successor by now, so its execute event
  // comes after the successor's.
  onExecuteEvent_.Invoke();
}

void QueuedCommandSequenceTrigger::RemoveHead_() {
  if (requestCommands_.empty()) return;
  requestCommands_.pop_front();
  if (requestCommands_.empty()) {
    // Fires before TriggerNextCommand requests again, so steps that the listener appends here are
    // started by that request.
    onEndEvent_.Invoke();
  }
}

void QueuedCommandSequenceTrigger::TriggerNextCommand() {
  RemoveHead_();
  Request();
}

void QueuedCommandSequenceTrigger::RemoveTriggeredCommand() { RemoveHead_(); }

Engine::Subscription QueuedCommandSequenceTrigger::RegisterOnExecuteEvent(std::function<void()> action) {
  return onExecuteEvent_.Register(std::move(action));
}

Engine::Subscription QueuedCommandSequenceTrigger::RegisterOnEndEvent(std::function<void()> action) {
  return onEndEvent_.Register(std::move(action));
}

ENGINE_DI_FACTORY(QueuedCommandSequenceTrigger)

}  // namespace GameNetwork

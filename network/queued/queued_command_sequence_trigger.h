#pragma once
// Runs queued steps one after another; an event at every started step and one after the last.
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "network/queued/base_queued_command.h"

namespace GameNetwork {

class QueuedCommandSequenceTrigger {
 public:
  QueuedCommandSequenceTrigger();
  // The step will report its end to this trigger (replacing any earlier registration), then is appended.
  void AppendRequestCommand(std::shared_ptr<BaseQueuedCommand> command);
  void AppendRequestCommands(const std::vector<std::shared_ptr<BaseQueuedCommand>>& commands);
  // Executes the head step, then fires the execute event; nothing on an empty list.
  void Request();
  // The end action of every appended step: drops the head, fires the end event if none is left, requests.
  void TriggerNextCommand();
  // Drops the head without starting another step.
  void RemoveTriggeredCommand();
  Engine::Subscription RegisterOnExecuteEvent(std::function<void()> action);
  Engine::Subscription RegisterOnEndEvent(std::function<void()> action);
  // Steps still in the list, the running head included.
  int GetRemainCommandsAmount() const { return static_cast<int>(requestCommands_.size()); }

 private:
  void RemoveHead_();

  std::deque<std::shared_ptr<BaseQueuedCommand>> requestCommands_;
  Engine::SingleListener<> onExecuteEvent_;
  Engine::SingleListener<> onEndEvent_;
  // This trigger's end listening on each appended step (a step may be appended again).
  std::vector<Engine::Subscription> stepSubscriptions_;
};
ENGINE_DI_FACTORY_DECL(QueuedCommandSequenceTrigger)

}  // namespace GameNetwork

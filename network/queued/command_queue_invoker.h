#pragma once
// The index-based request queue: each command reports its reply, and the invoker then runs the next one.
// Nothing in the game queues through it; request sequences use QueuedCommandSequenceTrigger.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/subscription.h"

namespace GameNetwork {

class NetProtocolPackage;

class CommandBase {
 public:
  using ExecutedAction = std::function<void(std::shared_ptr<NetProtocolPackage> reply)>;
  virtual ~CommandBase() = default;

  void Execute() { ExecuteCommandHook_(); }
  // A later registration replaces the earlier one.
  Engine::Subscription RegisterOnExecutedEvent(ExecutedAction action) {
    return onExecuted_.Register(std::move(action));
  }

 protected:
  // Starts the command's work; the command calls Executed_ with the reply once it has one.
  virtual void ExecuteCommandHook_() = 0;
  void Executed_(std::shared_ptr<NetProtocolPackage> reply) { onExecuted_.Invoke(std::move(reply)); }

 private:
  Engine::SingleListener<std::shared_ptr<NetProtocolPackage>> onExecuted_;
};

class CommandQueueInvoker {
 public:
  // The command will report its end to this invoker (replacing its earlier listener), then is appended.
  void AppendRequestCommand(std::shared_ptr<CommandBase> command);
  // Starts again from the first command, then fires the execute event; nothing on an empty queue.
  void Request();
  // Commands not yet ended, the running one included.
  int GetRemainCommandCount() const { return static_cast<int>(commands_.size()) - currentCmdIndex_; }
  Engine::Subscription RegisterOnExecuteEvent(std::function<void()> action) {
    return onExecuteEvent_.Register(std::move(action));
  }
  Engine::Subscription RegisterOnEndEvent(std::function<void()> action) {
    return onEndEvent_.Register(std::move(action));
  }

 private:
  void ExecuteNextCommand_();

  std::vector<std::shared_ptr<CommandBase>> commands_;
  std::vector<Engine::Subscription> commandSubscriptions_;
  Engine::SingleListener<> onExecuteEvent_;
  Engine::SingleListener<> onEndEvent_;
  int currentCmdIndex_ = 0;
};

}  // namespace GameNetwork

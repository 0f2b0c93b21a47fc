#pragma once
// One step of a request sequence: execute, then report the end once the work is done.
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/subscription.h"

namespace GameNetwork {

using EndAction = std::function<void()>;

class BaseQueuedCommand {
 public:
  BaseQueuedCommand() = default;
  virtual ~BaseQueuedCommand() = default;

  // Runs the step's work, then the base end action (a deferred-end step leaves that a no-op and ends later).
  void Execute() {
    ExecuteCommand();
    onEndOfExecutionEvent_.Invoke();
  }
  virtual void ExecuteCommand() {}
  // Deferred-end steps override this to keep the action for when their work is done.
  // A later registration replaces the earlier one.
  virtual Engine::Subscription RegisterOnEndOfExecuted(EndAction action) {
    return onEndOfExecutionEvent_.Register(std::move(action));
  }

 private:
  Engine::SingleListener<> onEndOfExecutionEvent_;
};

// Base of the deferred-end steps: the end action is kept here and run by End_() when the work is done.
class DeferredQueuedCommand : public BaseQueuedCommand {
 public:
  Engine::Subscription RegisterOnEndOfExecuted(EndAction action) override {
    return onEndOfExecuted_.Register(std::move(action));
  }

 protected:
  void End_() { onEndOfExecuted_.Invoke(); }

  // The step's listening on its shared command (commands outlive their users): it ends with the step.
  Engine::Subscription answerSubscription_;

 private:
  Engine::SingleListener<> onEndOfExecuted_;
};

}  // namespace GameNetwork

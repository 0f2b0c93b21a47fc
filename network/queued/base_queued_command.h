#pragma once
// One step of a request sequence: execute, then report the end once the work is done.
#include <functional>
#include <memory>
#include <utility>

namespace GameNetwork {

using EndAction = std::function<void()>;

class BaseQueuedCommand {
 public:
  BaseQueuedCommand() : onEndOfExecutionEvent_([] {}) {}
  virtual ~BaseQueuedCommand() = default;

  // Runs the step's work, then the base end action (a deferred-end step leaves that a no-op and ends later).
  void Execute() {
    ExecuteCommand();
    EndAction end = onEndOfExecutionEvent_;
    end();
  }
  virtual void ExecuteCommand() {}
  // Deferred-end steps override this to keep the action for when their work is done.
  virtual void RegisterOnEndOfExecuted(EndAction action) { onEndOfExecutionEvent_ = Or_(std::move(action)); }

 protected:
  static EndAction Or_(EndAction action) { return action ? std::move(action) : [] {}; }

 private:
  EndAction onEndOfExecutionEvent_;
};

// Base of the deferred-end steps: the end action is kept here and run by End_() when the work is done.
class DeferredQueuedCommand : public BaseQueuedCommand {
 public:
  void RegisterOnEndOfExecuted(EndAction action) override { onEndOfExecuted_ = Or_(std::move(action)); }

 protected:
  void End_() {
    EndAction end = onEndOfExecuted_;
    end();
  }
  // Wraps a reply handler so that it does nothing once this step is gone (commands outlive their users).
  template <class F>
  auto WhileAlive_(F f) {
    return [alive = std::weak_ptr<bool>(alive_), f = std::move(f)](auto&&... args) {
      if (alive.lock()) f(std::forward<decltype(args)>(args)...);
    };
  }

 private:
  EndAction onEndOfExecuted_ = [] {};
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace GameNetwork

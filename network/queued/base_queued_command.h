#pragma once
// One step of a request sequence: execute, then report the end once the work is done.
#include <functional>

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

 private:
  EndAction onEndOfExecuted_ = [] {};
};

}  // namespace GameNetwork

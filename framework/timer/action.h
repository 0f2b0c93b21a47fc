#pragma once
// An action with an identity, so that timers can find "the event of this action" again.
// Copies share the identity; Action::Of<&T::Method>(object) makes the same identity each time,
// as a method of one object always is the same action.
#include <functional>
#include <memory>
#include <utility>

namespace GameFramework::Timer {

class Action {
 public:
  // No action: never runs.
  Action() = default;
  // A new action with an identity of its own (keep it to invoke the same action again).
  template <class F,
            class = std::enable_if_t<std::is_invocable_v<F&> && !std::is_same_v<std::decay_t<F>, Action>>>
  Action(F function)  // NOLINT(google-explicit-constructor): used like a plain callable
      : function_(std::make_shared<std::function<void()>>(std::move(function))) {
    target_ = function_.get();
  }

  // The action "object.Method()": equal to every other Of<Method> of the same object.
  template <auto Method, class T>
  static Action Of(T* object) {
    Action action([object] { (object->*Method)(); });
    action.target_ = object;
    action.method_ = &MethodTag_<Method>;
    return action;
  }

  explicit operator bool() const { return function_ != nullptr && *function_ != nullptr; }
  void operator()() const {
    if (*this) (*function_)();
  }
  friend bool operator==(const Action& a, const Action& b) {
    return a.target_ == b.target_ && a.method_ == b.method_;
  }

 private:
  template <auto Method>
  static inline const char MethodTag_ = 0;

  std::shared_ptr<std::function<void()>> function_;
  const void* target_ = nullptr;
  const void* method_ = nullptr;
};

}  // namespace GameFramework::Timer

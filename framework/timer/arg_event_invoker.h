#pragma once
// Delayed actions that take a parameter, with repeat counts, from a pool of reusable events.
#include <functional>
#include <memory>
#include <vector>

namespace GameFramework::Timer {

template <class TArg>
class ArgTimeEvent {
 public:
  using Handler = std::function<void(const TArg&)>;

  void Set(Handler action, TArg parameter, float triggerTime, int repeatCount, bool repeat) {
    action_ = std::move(action);
    parameter_ = std::move(parameter);
    triggerTime_ = triggerTime;
    repeatCount_ = repeatCount;
    repeat_ = repeat;
    passedTime_ = 0.0f;
    triggered_ = false;
    cancel_ = false;
  }
  // Runs the action when due, then re-arms from 0 while repeats remain or the repeat flag is set.
  void PassTime(float deltaTime) {
    if (cancel_ || triggered_) return;
    passedTime_ += deltaTime;
    if (passedTime_ < triggerTime_) return;
    if (action_) action_(parameter_);
    --repeatCount_;
    passedTime_ = 0.0f;
    if (repeatCount_ <= 0 && !repeat_) triggered_ = true;
  }
  void Cancel() {
    cancel_ = true;
    triggered_ = false;
  }
  bool IsTriggered() const { return triggered_; }
  bool IsCancelled() const { return cancel_; }

 private:
  Handler action_;
  TArg parameter_{};
  float triggerTime_ = 0.0f;
  int repeatCount_ = 1;
  bool repeat_ = false;
  float passedTime_ = 0.0f;
  bool triggered_ = false;
  bool cancel_ = false;
};

// The events of one invoker; a finished event is handed out again, a cancelled one never.
template <class TArg>
class ArgTimeEventPool {
 public:
  std::shared_ptr<ArgTimeEvent<TArg>> Get() {
    for (auto& timeEvent : events_) {
      if (timeEvent->IsTriggered()) return timeEvent;
    }
    events_.push_back(std::make_shared<ArgTimeEvent<TArg>>());
    return events_.back();
  }
  std::size_t Count() const { return events_.size(); }
  const std::shared_ptr<ArgTimeEvent<TArg>>& At(std::size_t index) const { return events_[index]; }

 private:
  std::vector<std::shared_ptr<ArgTimeEvent<TArg>>> events_;
};

template <class TArg>
class ArgEventInvoker {
 public:
  std::shared_ptr<ArgTimeEvent<TArg>> Invoke(typename ArgTimeEvent<TArg>::Handler action, TArg parameter,
                                             float triggerTime, int repeatCount = 1, bool repeat = false) {
    auto timeEvent = pool_.Get();
    timeEvent->Set(std::move(action), std::move(parameter), triggerTime, repeatCount, repeat);
    return timeEvent;
  }
  void SetActive(bool active) { active_ = active; }
  void OnUpdate(float deltaTime) {
    if (!active_) return;
    for (std::size_t i = 0; i < pool_.Count(); ++i) {
      auto timeEvent = pool_.At(i);
      timeEvent->PassTime(deltaTime);
    }
  }

 private:
  ArgTimeEventPool<TArg> pool_;
  bool active_ = true;
};

}  // namespace GameFramework::Timer

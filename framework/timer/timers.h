#pragma once
// Interval timers and timed sequences, advanced by their owner's AddTime(deltaTime).
#include <functional>
#include <memory>
#include <vector>

#include "engine/container/deps.h"

namespace GameFramework::Timer {

// Shared base: running flag, repeat flag and the accumulated time.
class TimerBase {
 public:
  virtual ~TimerBase() = default;
  virtual void Initial() = 0;
  void Start() { running_ = true; }
  void Stop() { running_ = false; }
  void SetRepeat(bool repeat) { repeat_ = repeat; }
  bool IsRunning() const { return running_; }
  float GetPassedTime() const { return passedTime_; }
  // Ignored when the delta is negative or the timer is stopped.
  void AddTime(float deltaTime);

 protected:
  virtual void CheckForTriggerEvent_() = 0;

  float passedTime_ = 0.0f;
  bool repeat_ = false;
  bool running_ = true;
};

// Fires once per interval (repeating, with carry-over) or once only.
class SimpleTimer : public TimerBase {
 public:
  void SetIntervalTime(float seconds) { intervalTime_ = seconds; }
  void SetIntervalEvent(std::function<void()> intervalEvent) { intervalEvent_ = std::move(intervalEvent); }
  void Initial() override;
  bool ReachTargetTime() const { return reachTargetTime_; }

 protected:
  void CheckForTriggerEvent_() override;

 private:
  float intervalTime_ = 0.0f;
  std::function<void()> intervalEvent_ = [] {};
  bool reachTargetTime_ = false;
  bool eventTriggered_ = false;
};
ENGINE_DI_FACTORY_DECL(SimpleTimer)

// One timed action of a chain or scheduler.
class TimerEvent {
 public:
  TimerEvent() = default;
  TimerEvent(float triggerTime, std::function<void()> triggerEvent)
      : triggerEvent_(std::move(triggerEvent)), triggerTime_(triggerTime) {}
  // Runs the action once, if there is one and it has not run since Initial().
  void ExecuteTriggerEvent();
  void Initial() { triggered_ = false; }
  bool IsTriggered() const { return triggered_; }
  float GetTriggerTime() const { return triggerTime_; }
  void SetTriggerTime(float triggerTime) { triggerTime_ = triggerTime; }
  void SetTriggerEvent(std::function<void()> triggerEvent) { triggerEvent_ = std::move(triggerEvent); }

 private:
  std::function<void()> triggerEvent_;
  float triggerTime_ = 0.0f;
  bool triggered_ = false;
};

// A list of timed events with an action after all of them ran.
class TimeEventHandler : public TimerBase {
 public:
  void AddTimeEvent(std::shared_ptr<TimerEvent> timeEvent);
  void RemoveAllTimeEvent() { timeEventList_.clear(); }
  void RegisterAllEventTriggeredEvent(std::function<void()> action) {
    allEventTriggeredEvent_ = std::move(action);
  }
  void Initial() override;

 protected:
  virtual void AddTimeEventHook_(const std::shared_ptr<TimerEvent>& timeEvent) = 0;
  virtual void InitialHook_() = 0;

  std::vector<std::shared_ptr<TimerEvent>> timeEventList_;
  std::function<void()> allEventTriggeredEvent_ = [] {};
};

// Events one after another: each trigger time is the delay after the previous event.
class TimeEventChain : public TimeEventHandler {
 protected:
  void CheckForTriggerEvent_() override;
  void AddTimeEventHook_(const std::shared_ptr<TimerEvent>&) override {}
  void InitialHook_() override;

 private:
  int currentEventCount_ = 0;
  bool isAllEventTriggered_ = false;
};

// Events at absolute times counted from the start; due events run in list order.
class TimeEventScheduler : public TimeEventHandler {
 protected:
  void CheckForTriggerEvent_() override;
  void AddTimeEventHook_(const std::shared_ptr<TimerEvent>& timeEvent) override;
  void InitialHook_() override {}

 private:
  float maxEventTriggerTime_ = 0.0f;
  bool anyEventTriggered_ = false;
};
ENGINE_DI_FACTORY_DECL(TimeEventScheduler)

// A stopwatch that adds the frame time while it runs.
class Stopwatch {
 public:
  void Start() { isRunning_ = true; }
  void Stop() { isRunning_ = false; }
  void Reset() {
    isRunning_ = false;
    elapsed_ = 0.0f;
  }
  void AddTime(float deltaTime) {
    if (isRunning_) elapsed_ += deltaTime;
  }
  float Elapsed() const { return elapsed_; }
  bool IsRunning() const { return isRunning_; }

 private:
  float elapsed_ = 0.0f;
  bool isRunning_ = false;
};

}  // namespace GameFramework::Timer

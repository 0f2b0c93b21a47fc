#pragma once
// A cycling count-down, and an action that runs once at the first time-up after it was started.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameFramework::Timer {

class Alarm {
 public:
  void SetCountDownDuration(float duration) { settingDuration_ = duration; }
  Engine::Subscription RegisterTimeUpEvent(std::function<void()> action) {
    return timeUpEvent_.Register(std::move(action));
  }
  // Remaining time back to the full duration.
  void Reset() { countDownDuration_ = settingDuration_; }
  // Counts down; at 0 or below runs the time-up event and starts the next cycle (no carry-over).
  void UpdateTimer(float deltaTime);
  void InvokeTimeUpEvent();
  float GetSettingCountDownDuration() const { return settingDuration_; }
  float GetRemainingDuration() const { return countDownDuration_; }

 private:
  Engine::SingleListener<> timeUpEvent_;
  float countDownDuration_ = 0.0f;
  float settingDuration_ = 0.0f;
};

class ActionOfAlarm {
 public:
  using Inject = Engine::DI::Deps<Alarm>;
  explicit ActionOfAlarm(std::shared_ptr<Alarm> emitDelayAlarm);
  ActionOfAlarm(const ActionOfAlarm&) = delete;
  ActionOfAlarm& operator=(const ActionOfAlarm&) = delete;

  void SetActionWithAlarm(std::function<void()> action, float countdownDuration);
  void StartCountDown();
  // Called by the owner every frame.
  void CountDownAlarm(float time);
  void Stop() { isStartCountingDelay_ = false; }
  // The alarm's time-up event: runs the action once per StartCountDown.
  void TriggerAction();

 private:
  std::shared_ptr<Alarm> emitDelayAlarm_;
  std::function<void()> action_;
  bool isStartCountingDelay_ = false;
  Engine::Subscription timeUpSubscription_;  // the alarm may outlive this object
};

}  // namespace GameFramework::Timer

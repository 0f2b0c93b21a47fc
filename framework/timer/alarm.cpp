/*
 * Turns the repeating time-up event of an alarm into an action that runs once per start.
 * SetActionWithAlarm comes before StartCountDown, whose Reset loads the duration set there.
 */
#include "framework/timer/alarm.h"

#include "framework/exceptions.h"

namespace GameFramework::Timer {

void Alarm::UpdateTimer(float deltaTime) {
  countDownDuration_ -= deltaTime;
  if (countDownDuration_ > 0.0f) return;
  InvokeTimeUpEvent();
  // Reloaded after the event, so a duration changed by the listener already applies to the next
  // cycle.
  countDownDuration_ = settingDuration_;
}

void Alarm::InvokeTimeUpEvent() { timeUpEvent_.Invoke(); }

ActionOfAlarm::ActionOfAlarm(std::shared_ptr<Alarm> emitDelayAlarm)
    : emitDelayAlarm_(std::move(emitDelayAlarm)) {
  if (!emitDelayAlarm_) throw ArgumentException("ActionOfAlarm: alarm is null");
}

void ActionOfAlarm::SetActionWithAlarm(std::function<void()> action, float countdownDuration) {
  emitDelayAlarm_->SetCountDownDuration(countdownDuration);
  action_ = std::move(action);
  timeUpSubscription_ = emitDelayAlarm_->RegisterTimeUpEvent([this] { TriggerAction(); });
}

void ActionOfAlarm::StartCountDown() {
  isStartCountingDelay_ = true;
  emitDelayAlarm_->Reset();
}

void ActionOfAlarm::CountDownAlarm(float time) { emitDelayAlarm_->UpdateTimer(time); }

void ActionOfAlarm::TriggerAction() {
  if (!isStartCountingDelay_) return;
  // Cleared before the action runs, so the action itself may call StartCountDown again.
  isStartCountingDelay_ = false;
  if (action_) action_();
}

}  // namespace GameFramework::Timer

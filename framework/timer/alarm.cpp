#include "framework/timer/alarm.h"

#include "framework/exceptions.h"

namespace GameFramework::Timer {

void Alarm::UpdateTimer(float deltaTime) {
  countDownDuration_ -= deltaTime;
  if (countDownDuration_ > 0.0f) return;
  InvokeTimeUpEvent();
  countDownDuration_ = settingDuration_;
}

void Alarm::InvokeTimeUpEvent() {
  if (timeUpEvent_) timeUpEvent_();
}

ActionOfAlarm::ActionOfAlarm(std::shared_ptr<Alarm> emitDelayAlarm) : emitDelayAlarm_(std::move(emitDelayAlarm)) {
  if (!emitDelayAlarm_) throw ArgumentException("ActionOfAlarm: alarm is null");
}

ActionOfAlarm::~ActionOfAlarm() {
  // The alarm may outlive this object; its time-up event must not call back into it.
  emitDelayAlarm_->RegisterTimeUpEvent(nullptr);
}

void ActionOfAlarm::SetActionWithAlarm(std::function<void()> action, float countdownDuration) {
  emitDelayAlarm_->SetCountDownDuration(countdownDuration);
  action_ = std::move(action);
  emitDelayAlarm_->RegisterTimeUpEvent([this] { TriggerAction(); });
}

void ActionOfAlarm::StartCountDown() {
  isStartCountingDelay_ = true;
  emitDelayAlarm_->Reset();
}

void ActionOfAlarm::CountDownAlarm(float time) { emitDelayAlarm_->UpdateTimer(time); }

void ActionOfAlarm::TriggerAction() {
  if (!isStartCountingDelay_) return;
  isStartCountingDelay_ = false;
  if (action_) action_();
}

}  // namespace GameFramework::Timer

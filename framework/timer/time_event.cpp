#include "framework/timer/time_event.h"

#include <algorithm>

#include "engine/container/factory.h"

namespace GameFramework::Timer {

void TimeEvent::PassTime(float deltaTime) {
  if (cancel_ || triggered_) return;
  passedTime_ += deltaTime;
  if (passedTime_ < triggerTime_) return;
  ExecuteTriggerEvent_();
}

void TimeEvent::ExecuteTriggerEvent_() {
  // An event without an action never fires and keeps counting.
  if (!triggerEvent_) return;
  triggered_ = true;
  // A copy: the action may replace this event's action while it runs.
  Action action = triggerEvent_;
  action();
}

void TimeEvent::Cancel() {
  triggered_ = false;
  passedTime_ = 0.0f;
  cancel_ = true;
}

void TimeEvent::Initial() {
  passedTime_ = 0.0f;
  triggered_ = false;
  cancel_ = false;
}

void TimeEvent::Invoke(float triggerTime) {
  Initial();
  triggerTime_ = triggerTime;
}

void EventInvoker::Invoke(const Action& action, float triggerTime) {
  if (auto existing = Find(action)) {
    existing->Invoke(triggerTime);
    return;
  }
  Invoke(std::make_shared<TimeEvent>(action, triggerTime));
}

void EventInvoker::Invoke(const std::shared_ptr<TimeEvent>& timeEvent) {
  if (!timeEvent) return;
  AddTimeEvent(timeEvent);
  timeEvent->Initial();
}

void EventInvoker::AddTimeEvent(const std::shared_ptr<TimeEvent>& timeEvent) {
  if (!timeEvent) return;
  if (std::find(events_.begin(), events_.end(), timeEvent) != events_.end()) return;
  timeEvent->Cancel();
  events_.push_back(timeEvent);
}

void EventInvoker::OnUpdate(float deltaTime) {
  // The count is read at every step so events added by an action run in this same walk;
  // the shared pointer keeps the event alive even if the list grows meanwhile.
  for (std::size_t i = 0; i < events_.size(); ++i) {
    // Ended events pass no time: they are skipped before the copy (most of a long list is ended).
    if (events_[i]->cancel_ || events_[i]->triggered_) continue;
    std::shared_ptr<TimeEvent> timeEvent = events_[i];
    timeEvent->PassTime(deltaTime);
  }
}

void EventInvoker::CancelInvoke(const Action& action) {
  if (auto existing = Find(action)) existing->Cancel();
}

void EventInvoker::CancelAllInvoke() {
  for (auto& timeEvent : events_) timeEvent->Cancel();
}

void EventInvoker::RemoveEndedEvents() {
  std::erase_if(events_, [](const std::shared_ptr<TimeEvent>& timeEvent) {
    return timeEvent->IsTriggered() || timeEvent->IsCancelled();
  });
}

std::shared_ptr<TimeEvent> EventInvoker::Find(const Action& action) const {
  for (const auto& timeEvent : events_) {
    if (timeEvent->GetTriggerEvent() == action) return timeEvent;
  }
  return nullptr;
}

ENGINE_DI_FACTORY(EventInvoker)

}  // namespace GameFramework::Timer

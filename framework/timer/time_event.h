#pragma once
// Per-owner delayed one-shot actions, advanced by the owner's frame delta.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "framework/timer/action.h"

namespace GameFramework::Timer {

// One delayed action of an EventInvoker; fires once when its passed time reaches the trigger time.
class TimeEvent {
 public:
  TimeEvent(Action triggerEvent, float triggerTime)
      : triggerEvent_(std::move(triggerEvent)), triggerTime_(triggerTime) {}

  void PassTime(float deltaTime);
  void Cancel();
  void Start() { Initial(); }
  void Initial();
  void Invoke(float triggerTime);
  void Invoke() { Invoke(0.0f); }
  bool IsTriggered() const { return triggered_; }
  bool IsCancelled() const { return cancel_; }
  const Action& GetTriggerEvent() const { return triggerEvent_; }
  void SetTriggerEvent(Action triggerEvent) { triggerEvent_ = std::move(triggerEvent); }
  float GetTriggerTime() const { return triggerTime_; }
  void SetTriggerTime(float triggerTime) { triggerTime_ = triggerTime; }

 private:
  void ExecuteTriggerEvent_();

  Action triggerEvent_;
  float passedTime_ = 0.0f;
  float triggerTime_ = 0.0f;
  bool triggered_ = false;
  bool cancel_ = false;

  friend class EventInvoker;
};

// Delayed actions keyed by action: invoking the same action again re-arms its event.
class EventInvoker {
 public:
  void Invoke(const Action& action, float triggerTime);
  void Invoke(const std::shared_ptr<TimeEvent>& timeEvent);
  // Adds the event (idle, cancelled) unless the list holds it already.
  void AddTimeEvent(const std::shared_ptr<TimeEvent>& timeEvent);
  // Advances every event in list order; events added meanwhile are advanced in the same walk.
  void OnUpdate(float deltaTime);
  void CancelInvoke(const Action& action);
  void CancelAllInvoke();
  // Drops the events that fired or were cancelled: for owners whose every arming is a new action, which
  // would otherwise pile up. Not to be called from inside OnUpdate.
  void RemoveEndedEvents();
  std::size_t EventCount() const { return events_.size(); }
  // The event of this action, or null.
  std::shared_ptr<TimeEvent> Find(const Action& action) const;

 private:
  std::vector<std::shared_ptr<TimeEvent>> events_;
};
ENGINE_DI_FACTORY_DECL(EventInvoker)

}  // namespace GameFramework::Timer

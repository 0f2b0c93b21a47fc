/*
 * Turns added frame time into timed actions. AddTime on the base collects the time and hands over
 * to the derived class's check, which runs whatever has come due. SimpleTimer and TimeEventChain
 * use up the collected time as they fire, while TimeEventScheduler compares it with absolute times
 * and takes time off only when a repeating cycle ends. Initial puts a timer back to the beginning
 * without changing its running or repeat flag.
 */
#include "framework/timer/timers.h"

#include <algorithm>

#include "engine/container/factory.h"
#include "framework/exceptions.h"

namespace GameFramework::Timer {

void TimerBase::AddTime(float deltaTime) {
  // A delta of 0 still reaches the check, so events with a trigger time of 0 can fire.
  if (deltaTime < 0.0f || !running_) return;
  passedTime_ += deltaTime;
  CheckForTriggerEvent_();
}

void SimpleTimer::Initial() {
  reachTargetTime_ = false;
  eventTriggered_ = false;
  passedTime_ = 0.0f;
}

void SimpleTimer::CheckForTriggerEvent_() {
  // A one-shot timer that has fired stays silent until Initial, though its time goes on adding up.
  if (eventTriggered_) return;
  // Catches up after a long frame: repeating with interval 0.5 and 1.25 collected, it fires at
  // 0.75 and 0.25 left, then keeps 0.25 for the next call.
  while (passedTime_ >= intervalTime_) {
    if (repeat_ && intervalTime_ <= 0.0f) {
      // Would fire forever within one frame.
      throw InvalidOperationException("SimpleTimer: a repeating timer needs an interval above 0");
    }
    // Time and flags are settled before the action runs, so an action that calls Initial keeps its
    // reset.
    passedTime_ -= intervalTime_;
    if (!repeat_) {
      reachTargetTime_ = true;
      eventTriggered_ = true;
      intervalEvent_();
      return;
    }
    reachTargetTime_ = false;
    eventTriggered_ = false;
    intervalEvent_();
  }
}

void TimerEvent::ExecuteTriggerEvent() {
  if (triggered_) return;
  // Marked even without an action, so a scheduler's walk always comes to an end.
  triggered_ = true;
  if (triggerEvent_) triggerEvent_();
}

void TimeEventHandler::AddTimeEvent(std::shared_ptr<TimerEvent> timeEvent) {
  // Refused here because the walks over the list use each entry without a null check.
  if (!timeEvent) throw ArgumentException("TimeEventHandler: time event is null");
  // Must come before the hook, since the scheduler's hook takes the maximum over the whole list.
  timeEventList_.push_back(timeEvent);
  AddTimeEventHook_(timeEvent);
}

void TimeEventHandler::Initial() {
  passedTime_ = 0.0f;
  for (auto& timeEvent : timeEventList_) timeEvent->Initial();
  InitialHook_();
}

void TimeEventChain::InitialHook_() {
  currentEventCount_ = 0;
  isAllEventTriggered_ = false;
}

void TimeEventChain::CheckForTriggerEvent_() {
  if (isAllEventTriggered_) return;
  float cycleTime = 0.0f;  // time used by the cycle in progress (guards a zero-length repeat)
  while (true) {
    // An empty chain ends up here on its first check, as index 0 is already past the end.
    if (currentEventCount_ < 0 || currentEventCount_ >= static_cast<int>(timeEventList_.size())) {
      throw ArgumentOutOfRangeException("TimeEventChain: no time event at index " +
                                        std::to_string(currentEventCount_) + " of " +
                                        std::to_string(timeEventList_.size()));
    }
    // The shared pointer keeps the event alive if its action clears the list.
    std::shared_ptr<TimerEvent> timeEvent = timeEventList_[currentEventCount_];
    if (passedTime_ < timeEvent->GetTriggerTime()) return;
    // Only this event's delay is used up. With delays 1 and 2 and 3.5 collected, the first leaves
    // 2.5 and the second 0.5, which a repeating chain carries into its next cycle.
    passedTime_ -= timeEvent->GetTriggerTime();
    cycleTime += timeEvent->GetTriggerTime();
    timeEvent->ExecuteTriggerEvent();
    timeEvent->Initial();
    ++currentEventCount_;
    // An action that stopped the chain pauses it here, however much time this call added.
    if (!running_) return;
    if (currentEventCount_ < static_cast<int>(timeEventList_.size())) continue;

    currentEventCount_ = 0;
    isAllEventTriggered_ = true;
    bool repeat = repeat_;  // read before the end action, which may change it
    allEventTriggeredEvent_();
    if (!repeat) return;
    if (cycleTime <= 0.0f) {
      throw InvalidOperationException("TimeEventChain: a repeating chain needs a total time above 0");
    }
    cycleTime = 0.0f;
    isAllEventTriggered_ = false;
    if (!running_) return;  // the next cycle waits for Start
  }
}

// Trigger times are read when an event is added, so one changed later doesn't count towards the
// maximum until the next add.
void TimeEventScheduler::AddTimeEventHook_(const std::shared_ptr<TimerEvent>&) {
  maxEventTriggerTime_ = 0.0f;
  for (const auto& timeEvent : timeEventList_) {
    maxEventTriggerTime_ = std::max(maxEventTriggerTime_, timeEvent->GetTriggerTime());
  }
}

// Walks the list until a pass fires nothing. Repeating with times 1 and 3 and 4.5 collected, the
// first pass runs both and leaves 1.5, the second runs the event at 1 again, and the third finds
// nothing due.
void TimeEventScheduler::CheckForTriggerEvent_() {
  while (true) {
    anyEventTriggered_ = false;
    // By index: an action may add events to the list.
    for (std::size_t i = 0; i < timeEventList_.size(); ++i) {
      std::shared_ptr<TimerEvent> timeEvent = timeEventList_[i];
      if (timeEvent->IsTriggered() || timeEvent->GetTriggerTime() > passedTime_) continue;
      timeEvent->ExecuteTriggerEvent();
      anyEventTriggered_ = true;
    }
    if (!anyEventTriggered_) return;

    bool allTriggered = std::all_of(timeEventList_.begin(), timeEventList_.end(),
                                    [](const auto& timeEvent) { return timeEvent->IsTriggered(); });
    if (!allTriggered) continue;
    if (repeat_) {
      // Without a time above 0 the rewind would take nothing off, and the loop would never end.
      if (maxEventTriggerTime_ <= 0.0f) {
        throw InvalidOperationException(
            "TimeEventScheduler: a repeating scheduler needs a last time above 0");
      }
      passedTime_ -= maxEventTriggerTime_;
      for (auto& timeEvent : timeEventList_) timeEvent->Initial();
    }
    allEventTriggeredEvent_();
  }
}

ENGINE_DI_FACTORY(SimpleTimer)
ENGINE_DI_FACTORY(TimeEventScheduler)

}  // namespace GameFramework::Timer

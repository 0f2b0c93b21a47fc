/*
 * Counts down by calls and reports each step, then the end once until Initial or SetTriggerCount
 * re-arms it.
 */
#include "framework/timer/count_down_trigger.h"

#include "engine/container/factory.h"

namespace GameFramework::Timer {

void CountDownTrigger::SetTriggerCount(int count) {
  triggerCount_ = count;
  currentCount_ = count;
  eventTriggered_ = false;
}

void CountDownTrigger::Initial() {
  currentCount_ = triggerCount_;
  eventTriggered_ = false;
}

void CountDownTrigger::CountDown() {
  --currentCount_;
  onCountDownEvent_.Invoke(currentCount_);
  if (currentCount_ <= 0 && !eventTriggered_) {
    // Set before the event, so a listener that re-arms the counter is not overruled.
    eventTriggered_ = true;
    onCountDownEndEvent_.Invoke();
  }
}

ENGINE_DI_FACTORY(CountDownTrigger)

}  // namespace GameFramework::Timer

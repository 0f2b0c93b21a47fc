/*
 * Fires an action at each period boundary, with the clock and storage supplied as steps.
 */
#include "rewards/boundary_timer.h"

namespace GameLogic::RewardSystem {

BoundaryTimer::BoundaryTimer(Steps steps)
    : steps_(std::move(steps)),
      checkAction_(GameFramework::Timer::Action::Of<&BoundaryTimer::Check_>(this)) {}

void BoundaryTimer::RegisterOnArrive(std::function<void()> action) {
  // An empty function becomes a no-op, so Arrive_ can call it untested.
  onArrive_ = action ? std::move(action) : [] {};
}

void BoundaryTimer::Reset() {
  eventInvoker_.CancelAllInvoke();
  eventInvoker_.Invoke(checkAction_, static_cast<float>(steps_.remainSeconds()));
}

void BoundaryTimer::Check_() {
  if (steps_.isNewPeriod()) {
    Arrive_();
  } else {
    Reset();
  }
}

void BoundaryTimer::Arrive_() {
  // A copy: the action may register another one while it runs.
  auto action = onArrive_;
  action();
  // Comes before arming, because the remaining seconds are counted to the stored boundary.
  steps_.writeNextBoundary();
  eventInvoker_.Invoke(checkAction_, static_cast<float>(steps_.remainSeconds()));
}

}  // namespace GameLogic::RewardSystem

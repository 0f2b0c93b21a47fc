#pragma once
// The shared core of the day and six-hour timers: armed for the seconds to the stored boundary, a firing
// either takes the new period (the action, the next boundary written, armed again without cancelling) or
// arms afresh.
#include <functional>

#include "framework/timer/action.h"
#include "framework/timer/time_event.h"

namespace GameLogic::RewardSystem {

class BoundaryTimer {
 public:
  struct Steps {
    std::function<int()> remainSeconds;  // seconds to the stored boundary, at least 2
    std::function<bool()> isNewPeriod;
    std::function<void()> writeNextBoundary;
  };
  explicit BoundaryTimer(Steps steps);
  BoundaryTimer(const BoundaryTimer&) = delete;
  BoundaryTimer& operator=(const BoundaryTimer&) = delete;
  // The one action of a new period; a registration replaces the earlier one.
  void RegisterOnArrive(std::function<void()> action);
  // Cancels what is pending and arms for the remaining seconds.
  void Reset();
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  void Check_();
  void Arrive_();

  Steps steps_;
  GameFramework::Timer::EventInvoker eventInvoker_;
  std::function<void()> onArrive_ = [] {};
  GameFramework::Timer::Action checkAction_;
};

}  // namespace GameLogic::RewardSystem

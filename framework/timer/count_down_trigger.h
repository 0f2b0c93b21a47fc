#pragma once
// A counter with an event per step and an end event that runs once per count-down.
#include <functional>

namespace GameFramework::Timer {

class CountDownTrigger {
 public:
  void SetTriggerCount(int count);
  void Initial();
  void CountDown();
  int GetCurrentCount() const { return currentCount_; }
  void RegisterOnCountDownEvent(std::function<void(int)> action) { onCountDownEvent_ = std::move(action); }
  void RegisterOnCountDownEndEvent(std::function<void()> action) { onCountDownEndEvent_ = std::move(action); }

 private:
  int triggerCount_ = 1;
  int currentCount_ = 0;
  std::function<void(int)> onCountDownEvent_ = [](int) {};
  std::function<void()> onCountDownEndEvent_ = [] {};
  bool eventTriggered_ = false;
};

}  // namespace GameFramework::Timer

#pragma once
// A counter with an event per step and an end event that runs once per count-down.
#include <functional>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameFramework::Timer {

class CountDownTrigger {
 public:
  void SetTriggerCount(int count);
  void Initial();
  void CountDown();
  int GetCurrentCount() const { return currentCount_; }
  Engine::Subscription RegisterOnCountDownEvent(std::function<void(int)> action) {
    return onCountDownEvent_.Register(std::move(action));
  }
  Engine::Subscription RegisterOnCountDownEndEvent(std::function<void()> action) {
    return onCountDownEndEvent_.Register(std::move(action));
  }

 private:
  int triggerCount_ = 1;
  int currentCount_ = 0;
  Engine::SingleListener<int> onCountDownEvent_;
  Engine::SingleListener<> onCountDownEndEvent_;
  bool eventTriggered_ = false;
};
ENGINE_DI_FACTORY_DECL(CountDownTrigger)

}  // namespace GameFramework::Timer

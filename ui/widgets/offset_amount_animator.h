#pragma once
// Counts an offset from 0 to a total in equal steps, one step per timer interval of passed time.
#include <functional>
#include <memory>

#include "engine/core/subscription.h"

namespace GameFramework::Timer {
class SimpleTimer;
}

namespace GameUI {

class OffSetAmountAnimator {
 public:
  explicit OffSetAmountAnimator(std::shared_ptr<GameFramework::Timer::SimpleTimer> simpleTimer);
  // The timer repeats one step per interval and waits stopped.
  void SetUp();
  // From offset 0.
  void Start();
  // Without raising the end.
  void Stop();
  void AddTime(float dt);
  // May be negative.
  void SetTotalIncreasedAmount(float amount) { totalIncreasedAmount_ = amount; }
  void SetIncreasedIntervalOfPercent(float interval, float percent);
  // ArgumentException unless longer than the step interval; then step fraction = interval / duration.
  void SetTotalDuration(float duration);
  Engine::Subscription RegisterOnIncreasedEnd(std::function<void()> action) {
    return onEnd_.Register(std::move(action));
  }
  Engine::Subscription RegisterOnOffsetValueChangedEvent(std::function<void()> action) {
    return onIncreasedEvent_.Register(std::move(action));
  }
  float GetCurrentOffsetAmount() const { return currentOffsetAmount_; }
  // Nearest integer, halves to the even neighbour.
  int GetCurrentRoundIntAmount() const;
  float GetIncreasedPercent() const { return increasedPercent_; }
  float GetIncreasedInterval() const { return increasedInterval_; }
  bool IsPlaying() const { return isPlaying_; }

 private:
  void Step_();

  std::shared_ptr<GameFramework::Timer::SimpleTimer> simpleTimer_;
  float totalIncreasedAmount_ = 0.0f;
  float increasedPercent_ = 0.1f;
  float increasedInterval_ = 0.1f;
  float currentOffsetAmount_ = 0.0f;
  Engine::SingleListener<> onEnd_;
  Engine::SingleListener<> onIncreasedEvent_;
  bool isPlaying_ = false;
};

}  // namespace GameUI

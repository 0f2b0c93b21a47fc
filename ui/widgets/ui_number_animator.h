#pragma once
// A screen number that counts to a new value in 100 steps over a second (its object carries a UINumber).
#include <memory>

#include "engine/core/subscription.h"
#include "framework/bases/views.h"

namespace GameFramework::Numbers {
class UINumber;
}
namespace GameFramework::Timer {
class SimpleTimer;
}

namespace GameUI {

class OffSetAmountAnimator;

class UINumberAnimator : public GameFramework::ScreenViewBase {
 public:
  UINumberAnimator();
  ~UINumberAnimator() override;

  // Shows n at once; a count under way is dropped.
  void SetNumberWithoutAnimation(int number);
  // Counts up from the last value shown in full; a target not above it is shown at once. The delay is
  // not used.
  void SetNumberWithIncreasingAnimation(int number, float delayDuration);
  // Counts down, unless nothing was shown yet (target 0) or n is not below the last value shown in full.
  void SetNumberWithDecreasingAnimation(int number);
  // The owner calls it every frame.
  void AddTime(float dt);
  // ArgumentException unless longer than the step interval.
  void SetTotalIncreasedDuration(float seconds);

 protected:
  void SetUpHook_() override;

 private:
  void StartAnimation_(int number, int offset);
  void ShowCurrentOffset_();

  static constexpr float kTotalIncreasedDuration = 1.0f;
  static constexpr float kOffsetPercentage = 0.01f;
  static constexpr float kOffsetInterval = 0.01f;

  GameFramework::Numbers::UINumber* number_ = nullptr;
  std::shared_ptr<GameFramework::Timer::SimpleTimer> timer_;
  std::unique_ptr<OffSetAmountAnimator> animator_;
  int initNumber_ = 0;
  int targetNumber_ = 0;
  Engine::Subscription onChange_;
  Engine::Subscription onEnd_;
};

}  // namespace GameUI

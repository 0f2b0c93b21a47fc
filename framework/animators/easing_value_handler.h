#pragma once
// Eases one float from a start to an end value over a duration, driven by the owner's frame delta.
#include <functional>

#include "engine/core/subscription.h"
#include "framework/animators/easing.h"

namespace GameFramework::Animators {

class EasingValueHandler {
 public:
  void SetDuration(float duration) { duration_ = duration; }
  void SetStartValue(float value) { startValue_ = value; }
  void SetEndValue(float value) { endValue_ = value; }
  void SetEasingType(Ease ease) { ease_ = ease; }
  float GetCurrentValue() const { return currentValue_; }
  float GetCurrentProgress() const { return currentProgress_; }
  bool IsStart() const { return isStart_; }
  void RegisterValueChangedEvent(std::function<void(float)> action) {
    valueChangedEvent_ = std::move(action);
  }
  Engine::Subscription RegisterOnEndEvent(std::function<void()> action) {
    return onEndEvent_.Register(std::move(action));
  }

  // Stops and rewinds to the start.
  void Initialize();
  // Starts counting from the elapsed time as it is (call Initialize first to rewind).
  void StartEasing() { isStart_ = true; }
  void StopEasing() { isStart_ = false; }
  // The value is eased with the progress held at 1, so the last value is exactly the end value.
  void OnUpdate(float deltaTime);

 private:
  float duration_ = 0.0f;
  float passedTime_ = 0.0f;
  float currentProgress_ = 0.0f;
  float startValue_ = 0.0f;
  float currentValue_ = 0.0f;
  float endValue_ = 0.0f;
  Ease ease_ = Ease::EaseInQuad;
  bool isStart_ = false;
  Engine::SingleListener<> onEndEvent_;
  std::function<void(float)> valueChangedEvent_ = [](float) {};
};

}  // namespace GameFramework::Animators

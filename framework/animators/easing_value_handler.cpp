#include "framework/animators/easing_value_handler.h"

#include <algorithm>

namespace GameFramework::Animators {

void EasingValueHandler::Initialize() {
  isStart_ = false;
  passedTime_ = 0.0f;
}

void EasingValueHandler::OnUpdate(float deltaTime) {
  if (!isStart_) return;
  passedTime_ += deltaTime;
  // A zero duration ends at once (progress taken as 1 instead of dividing by 0).
  currentProgress_ = duration_ > 0.0f ? passedTime_ / duration_ : 1.0f;
  currentValue_ = EaseValue(ease_, startValue_, endValue_, std::min(currentProgress_, 1.0f));
  valueChangedEvent_(currentValue_);
  if (currentProgress_ >= 1.0f) {
    isStart_ = false;
    onEndEvent_.Invoke();
  }
}

}  // namespace GameFramework::Animators

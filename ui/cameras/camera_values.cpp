/*
 * Turns input and elapsed time into numbers for the cameras. The pinch helper reads the runtime's
 * input afresh on each call, while the tween and the axis position build up state and so advance
 * with every call. A tween needs its values and callbacks first; OnUpdate then drives it until
 * progress reaches 1.
 */
#include "ui/cameras/camera_values.h"

#include <algorithm>

#include "engine/container/factory.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"

namespace GameUI {

ScreenPinchValue::ScreenPinchValue(std::shared_ptr<Engine::Runtime> runtime) : runtime_(std::move(runtime)) {}

float ScreenPinchValue::GetDelta() const {
  const Engine::Input& input = runtime_->GetInput();
  if (input.TouchCount() == 2) {
    const Engine::Touch& a = input.GetTouch(0);
    const Engine::Touch& b = input.GetTouch(1);
    // Taking off deltaPosition gives each finger's previous place: 300 apart before and 280 now
    // returns 20, spreading to 320 returns -20.
    const float before =
        Engine::Vector2::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
    return before - Engine::Vector2::Distance(a.position, b.position);
  }
  const float wheel = input.GetAxis("Mouse ScrollWheel");
  return wheel != 0 ? wheel * translateRate_ : 0.0f;
}

// Passed time and progress are kept, so a finished tween runs again only after Initialize.
void ValueTweener::Set(float start, float end, float duration) {
  start_ = start;
  end_ = end;
  duration_ = duration;
  startTween_ = true;
}

void ValueTweener::SetChangeAction(std::function<void(float)> action) {
  // An empty action becomes a no-op, which lets OnUpdate call it unchecked.
  onChangeValue_ = action ? std::move(action) : [](float) {};
}

void ValueTweener::Initialize() {
  passedTime_ = 0;
  progress_ = 0;
  startTween_ = true;
}

void ValueTweener::OnUpdate(float deltaTime) {
  // This exit also makes completion fire once per run.
  if (!startTween_ || progress_ >= 1) return;
  passedTime_ += deltaTime;
  progress_ = passedTime_ / duration_;
  onChangeValue_(Ease_(progress_));
  if (progress_ >= 1) onComplete_();
}

float ValueTweener::Ease_(float p) const {
  switch (easeFunction_) {
    case Engine::Ease::Linear:
      return start_ + (end_ - start_) * p;
    case Engine::Ease::OutQuad:
      return start_ + (end_ - start_) * (1 - (1 - p) * (1 - p));
    default:
      return start_ + (end_ - start_) * Engine::Evaluate(easeFunction_, p);
  }
}

float TouchMovePositionCalculator::GetPosition(float deltaTime, float displacement) {
  displacement = std::clamp(displacement, -maxMoveDisplacement_, maxMoveDisplacement_);
  position_ += moveSpeed_ * displacement * deltaTime;
  if (!loop_) {
    position_ = std::clamp(position_, leftBoundary_, rightBoundary_);
  } else if (position_ < leftBoundary_) {
    position_ = rightBoundary_;
  } else if (position_ > rightBoundary_) {
    // The overshoot is dropped: with boundaries -5 and 5, a position of 5.3 becomes -5, not -4.7.
    position_ = leftBoundary_;
  }
  return position_;
}

ENGINE_DI_FACTORY(ScreenPinchValue)
ENGINE_DI_FACTORY(TouchDisplacementCalculator)
ENGINE_DI_FACTORY(ValueTweener)
ENGINE_DI_FACTORY(TouchMovePositionCalculator)

}  // namespace GameUI

#pragma once
// Small value helpers of the pet-room cameras: pinch amounts, drag displacements, a one-value tween and a
// clamped or wrapping position along one axis.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/math.h"
#include "engine/core/subscription.h"
#include "engine/tween/ease.h"

namespace Engine {
class Runtime;
}

namespace GameUI {

// How much the player pinched this frame: positive when two fingers close in (or the wheel scrolls up).
class ScreenPinchValue {
 public:
  using Inject = Engine::DI::Deps<Engine::Runtime>;
  explicit ScreenPinchValue(std::shared_ptr<Engine::Runtime> runtime);
  // Exactly two touches: previous finger distance minus current distance; else wheel × 200 (or 0).
  float GetDelta() const;

 private:
  std::shared_ptr<Engine::Runtime> runtime_;
  float translateRate_ = 200;
};
ENGINE_DI_FACTORY_DECL(ScreenPinchValue)

// The drag between two screen points as a share of the screen's width and height.
class TouchDisplacementCalculator {
 public:
  void SetFirstPoint(Engine::Vector2 point) { firstPoint_ = point; }
  void SetSecondPoint(Engine::Vector2 point) { secondPoint_ = point; }
  void SetScreenWidth(float width) { screenWidth_ = width; }
  void SetScreenHeight(float height) { screenHeight_ = height; }
  float GetXAxisDisplacement() const { return (secondPoint_.x - firstPoint_.x) / screenWidth_; }
  float GetYAxisDisplacement() const { return (secondPoint_.y - firstPoint_.y) / screenHeight_; }

 private:
  float screenWidth_ = 0;
  float screenHeight_ = 0;
  Engine::Vector2 firstPoint_;
  Engine::Vector2 secondPoint_;
};
ENGINE_DI_FACTORY_DECL(TouchDisplacementCalculator)

// Animates one value from start to end over a duration; progress is not clamped, so the last reported
// value can pass the end slightly.
class ValueTweener {
 public:
  // Stores the values and starts.
  void Set(float start, float end, float duration);
  void SetStartValue(float start) { start_ = start; }
  void SetEndValue(float end) { end_ = end; }
  void SetDuration(float duration) { duration_ = duration; }
  void SetEasingFunction(Engine::Ease ease) { easeFunction_ = ease; }
  void SetChangeAction(std::function<void(float)> action);
  Engine::Subscription RegisterOnCompleteEvent(std::function<void()> action) {
    return onComplete_.Register(std::move(action));
  }
  // Zeroes the passed time and progress and starts.
  void Initialize();
  void OnUpdate(float deltaTime);
  bool IsCompleted() const { return progress_ >= 1; }
  float GetProgress() const { return progress_; }

 private:
  float Ease_(float progress) const;
  float start_ = 0;
  float end_ = 0;
  float progress_ = 0;
  float duration_ = 0;
  float passedTime_ = 0;
  bool startTween_ = false;
  Engine::Ease easeFunction_ = Engine::Ease::Linear;
  std::function<void(float)> onChangeValue_ = [](float) {};
  Engine::SingleListener<> onComplete_;
};
ENGINE_DI_FACTORY_DECL(ValueTweener)

// A position along one axis moved by a displacement: clamped to the boundaries, or wrapping around them.
class TouchMovePositionCalculator {
 public:
  void SetLeftBoundary(float left) { leftBoundary_ = left; }
  void SetRightBoundary(float right) { rightBoundary_ = right; }
  void SetMoveSpeed(float speed) { moveSpeed_ = speed; }
  void SetMaxMoveDisplacement(float max) { maxMoveDisplacement_ = max; }
  void SetLoop(bool loop) { loop_ = loop; }
  void SetInitialPosition(float position) { position_ = position; }
  float GetPosition(float deltaTime, float displacement);

 private:
  float leftBoundary_ = 0;
  float rightBoundary_ = 0;
  float moveSpeed_ = 0;
  float maxMoveDisplacement_ = 0;
  float position_ = 0;
  bool loop_ = false;
};
ENGINE_DI_FACTORY_DECL(TouchMovePositionCalculator)

}  // namespace GameUI

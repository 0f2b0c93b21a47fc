#pragma once
// Position tweens: one object from a start position to a destination over a duration along an easing
// curve, ticked by the owner, with one end action.
#include <functional>

#include "engine/core/math.h"
#include "engine/core/subscription.h"
#include "framework/animators/easing.h"

namespace GameFramework::Timer {
class MovingSetting;
}  // namespace GameFramework::Timer

namespace Engine {
class Transform;
class RectTransform;
}  // namespace Engine

namespace GameFramework::Animators {

class MovingHandler {
 public:
  virtual ~MovingHandler() = default;

  void SetStartPosition(Engine::Vector3 position) { startPosition_ = position; }
  void SetFlyingDestination(Engine::Vector3 destination) { destination_ = destination; }
  void SetFlyingDuration(float seconds) { duration_ = seconds; }
  void SetIsWorldOrdinate(bool isWorld) { isWorldOrdinate_ = isWorld; }
  void SetEasing(Ease ease) { ease_ = ease; }
  Engine::Subscription RegisterOnMoveEnd(std::function<void()> action) {
    return onMoveEnd_.Register(std::move(action));
  }
  // Elapsed time 0, running.
  void Start();
  // Elapsed time 0.
  void SetInitProgress() { flyingPassedTime_ = 0.0f; }
  // Not running; the end action is not called.
  void Stop() { isStart_ = false; }
  bool IsStart() const { return isStart_; }
  float GetCurrentProgress() const { return currentProgress_; }
  void OnUpdate(float deltaTime);
  // The eased position at the current progress, held at the destination once progress reaches 1.
  Engine::Vector3 TranslatePosition(Ease ease) const;

 protected:
  virtual void SetPositionOnEndOfProgress() = 0;
  virtual void EaingPosition() = 0;

  float duration_ = 0.0f;
  Engine::Vector3 startPosition_;
  Engine::Vector3 destination_;
  Ease ease_ = Ease::Linear;
  bool isWorldOrdinate_ = true;
  bool isStart_ = false;
  float flyingPassedTime_ = 0.0f;
  float currentProgress_ = 0.0f;
  Engine::SingleListener<> onMoveEnd_;
};

// Moves a scene transform's world position, or its local position when the world flag is off.
class TransformMovingHandler : public MovingHandler {
 public:
  // Not owned; it must outlive the tween's use of it.
  void SetTransform(Engine::Transform* transform) { transform_ = transform; }

 protected:
  void SetPositionOnEndOfProgress() override;
  void EaingPosition() override;

 private:
  void Place_(Engine::Vector3 position);
  Engine::Transform* transform_ = nullptr;
};

// Moves a screen rectangle's anchored position (x and y); the world flag has no effect.
class RectTransformMovingHandler : public MovingHandler {
 public:
  void SetRectTransform(Engine::RectTransform* rectTransform) { rectTransform_ = rectTransform; }

 protected:
  void SetPositionOnEndOfProgress() override;
  void EaingPosition() override;

 private:
  void Place_(Engine::Vector3 position);
  Engine::RectTransform* rectTransform_ = nullptr;
};

// Makes the legs of a moving path; the forms without a start begin at the transform's current position.
class MovingSettingCreator {
 public:
  void SetTransform(Engine::Transform* transform) { movingTransform_ = transform; }
  Timer::MovingSetting CreateLocalMovingPath(Engine::Vector3 start, Engine::Vector3 end, float duration,
                                             std::function<void()> action) const;
  Timer::MovingSetting CreateWorldMovingPath(Engine::Vector3 start, Engine::Vector3 end, float duration,
                                             std::function<void()> action) const;
  Timer::MovingSetting CreateLocalMovingPath(Engine::Vector3 end, float duration,
                                             std::function<void()> action) const;
  Timer::MovingSetting CreateWorldMovingPath(Engine::Vector3 end, float duration,
                                             std::function<void()> action) const;

 private:
  const Engine::Transform& RequireTransform_() const;
  Engine::Transform* movingTransform_ = nullptr;
};

}  // namespace GameFramework::Animators

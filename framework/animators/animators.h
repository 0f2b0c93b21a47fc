#pragma once
// Frame-driven movers: a value goes from an origin towards a destination at a fixed speed and the end is
// reported once, on the owner's update after the move ended.
#include <functional>

#include "engine/core/math.h"

namespace Engine {
class Transform;
}

namespace GameFramework::Animators {

class AnimatorBase {
 public:
  virtual ~AnimatorBase() = default;

  void SetOrigin(Engine::Vector3 origin) { origin_ = origin; }
  void SetDestination(Engine::Vector3 destination) { destination_ = destination; }
  void SetSpeed(float speed) { moveSpeed_ = speed; }
  // The moved transform (not owned; it must outlive the mover's use of it).
  void SetMoveTransform(Engine::Transform* transform) { moveTransform_ = transform; }
  void SetUp() { Initial(); }
  void StartAnim();
  void StopAnim();
  bool IsAnimEnd() const { return isAnimationEnd_; }
  bool IsAnimStart() const { return isStartAnimation_; }
  Engine::Vector3 GetTargetPosition() const { return origin_; }
  void RegisterAnimEndEvent(std::function<void()> action) { animationEndEvent_ = std::move(action); }
  // Raises the end of the previous update's move, then advances the move.
  void OnUpdate(float deltaTime);

 protected:
  virtual void Initial() = 0;
  virtual void OnAnimObject(float deltaTime) = 0;
  virtual void OnStartAnim() = 0;
  virtual void OnStopAnim() = 0;
  // Marks the move ended: the end listener runs on the next update.
  void EndAnim_();
  Engine::Transform& RequireTransform_(const char* caller) const;

  float moveSpeed_ = 0.0f;
  Engine::Vector3 origin_;
  Engine::Vector3 destination_;
  Engine::Transform* moveTransform_ = nullptr;
  bool isAnimationEnd_ = false;
  bool isStartAnimation_ = false;
  std::function<void()> animationEndEvent_ = [] {};
};

// Moves the transform's world position in a straight line; set the origin to its position before starting.
class StraightMover : public AnimatorBase {
 protected:
  void Initial() override {}
  void OnAnimObject(float deltaTime) override;
  void OnStartAnim() override {}
  void OnStopAnim() override {}
};

// Turns the transform's rotation towards the destination Euler angles (degrees).
class RotateAnimator : public AnimatorBase {
 protected:
  void Initial() override {}
  void OnAnimObject(float deltaTime) override;
  void OnStartAnim() override;
  void OnStopAnim() override {}
};

// Moves the origin value itself towards the destination; the owner reads GetTargetPosition().
class ScaleMover : public AnimatorBase {
 protected:
  void Initial() override {}
  void OnAnimObject(float deltaTime) override;
  void OnStartAnim() override {}
  void OnStopAnim() override {}
};

}  // namespace GameFramework::Animators

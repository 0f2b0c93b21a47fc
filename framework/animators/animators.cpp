/*
 * Movers share one small state machine: StartAnim sets the running flag, OnUpdate lets the
 * subclass take a step, and the subclass calls EndAnim_ once it finds itself at the destination.
 * StopAnim clears only the running flag, so an end already marked is still reported.
 */
#include "framework/animators/animators.h"

#include <cmath>
#include <string>

#include "engine/core/transform.h"
#include "framework/animators/rotation_math.h"
#include "framework/exceptions.h"

namespace GameFramework::Animators {

using Engine::Quaternion;
using Engine::Vector3;

void AnimatorBase::StartAnim() {
  isAnimationEnd_ = false;
  isStartAnimation_ = true;
  OnStartAnim();
}

void AnimatorBase::StopAnim() {
  isStartAnimation_ = false;
  OnStopAnim();
}

void AnimatorBase::OnUpdate(float deltaTime) {
  // The listener runs before the flag is cleared and still sees IsAnimEnd() true. If it calls
  // StartAnim, the new move takes its first step in this same update.
  if (isAnimationEnd_) animationEndEvent_();
  isAnimationEnd_ = false;
  if (isStartAnimation_) OnAnimObject(deltaTime);
}

void AnimatorBase::EndAnim_() {
  isAnimationEnd_ = true;
  isStartAnimation_ = false;
}

Engine::Transform& AnimatorBase::RequireTransform_(const char* caller) const {
  if (!moveTransform_) throw NullReferenceException(std::string(caller) + ": no transform to move");
  return *moveTransform_;
}

void StraightMover::OnAnimObject(float deltaTime) {
  Engine::Transform& transform = RequireTransform_("StraightMover");
  // Tested before the step, so arriving and ending fall in different updates: 0 to 10 in steps of
  // 4 gives 4, 8, 10, and the fourth update ends the move.
  if (transform.Position() == destination_) {
    EndAnim_();
    return;
  }
  origin_ = MoveTowards(origin_, destination_, moveSpeed_ * deltaTime);
  transform.SetPosition(origin_);
}

void RotateAnimator::OnStartAnim() {
  // -90 becomes 270, the same direction; angles above 360 stay as they are.
  for (float* angle : {&destination_.x, &destination_.y, &destination_.z}) {
    while (*angle < 0.0f) *angle += 360.0f;
  }
}

void RotateAnimator::OnAnimObject(float deltaTime) {
  Engine::Transform& transform = RequireTransform_("RotateAnimator");
  Quaternion target = Quaternion::Euler(destination_);
  Vector3 e = transform.EulerAngles();
  // The tolerance is a thousandth of the current angles' length, 0.09 degrees at (0, 90, 0).
  Vector3 scaled = e * 0.001f;
  // The angle test also ends a turn whose angles differ only by a full turn (0 against 360).
  bool reached = (e - destination_).SqrMagnitude() <= scaled.SqrMagnitude() ||
                 Quaternion::Angle(transform.Rotation(), target) < 0.01f;
  if (reached) {
    transform.SetRotation(target);
    EndAnim_();
    return;
  }
  // The factor is a share of the remaining turn, so the turn slows as it nears the target: speed 5
  // with a 0.02 s frame covers 10% of what is left.
  transform.SetRotation(Slerp(transform.Rotation(), target, moveSpeed_ * deltaTime));
}

void ScaleMover::OnAnimObject(float deltaTime) {
  if (origin_ == destination_) {
    origin_ = destination_;
    EndAnim_();
    return;
  }
  origin_ = MoveTowards(origin_, destination_, moveSpeed_ * deltaTime);
}

}  // namespace GameFramework::Animators

/*
 * Turns the body on each update in one of two ways: a set transform wins and its rotation is
 * copied at once, otherwise the body eases towards the look point.
 */
#include "petroom/movement/face_target.h"

#include "engine/core/transform.h"
#include "framework/animators/rotation_math.h"

namespace GameLogic::PetRoomSystem {

void FaceTarget::OnUpdate(float deltaTime) {
  if (lookTargetTransform_ != nullptr) {
    transform_->SetRotation(lookTargetTransform_->Rotation());
    return;
  }
  const Engine::Vector3 direction = lookTarget_ - transform_->Position();
  // On the point itself there is no direction to look along, so the rotation stays.
  if (direction == Engine::Vector3(0, 0, 0)) return;
  lookRotation_ = GameFramework::Animators::LookRotation(direction);
  // Starts from the current rotation each time: speed 2 and 0.1 s cover 0.2 of the angle left, so
  // the turn slows near its end.
  transform_->SetRotation(
      GameFramework::Animators::Slerp(transform_->Rotation(), lookRotation_, faceSpeed_ * deltaTime));
}

}  // namespace GameLogic::PetRoomSystem

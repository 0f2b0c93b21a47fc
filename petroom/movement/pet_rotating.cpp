#include "petroom/movement/pet_rotating.h"

#include <algorithm>

#include "engine/core/transform.h"

namespace GameLogic::PetRoomSystem {

namespace {
// Normalized linear interpolation along the shorter arc; the ends are met exactly.
Engine::Quaternion Lerp(Engine::Quaternion from, Engine::Quaternion to, float t) {
  if (t <= 0) return from;
  if (t >= 1) return to;
  const float sign = Engine::Quaternion::Dot(from, to) < 0 ? -1.0f : 1.0f;
  const float s = 1 - t;
  return Engine::Quaternion(s * from.x + sign * t * to.x, s * from.y + sign * t * to.y,
                            s * from.z + sign * t * to.z, s * from.w + sign * t * to.w)
      .Normalized();
}
}  // namespace

void PetRotatingModel::StartRotating() {
  // Progress is left as it is: it is back at 0 after every completed turn.
  originQuaternion_ = rotateTransform_->Rotation();
  isRegisterOnRotateEndEvent_ = true;
}

void PetRotatingModel::OnUpdate(float deltaTime) {
  if (!isRegisterOnRotateEndEvent_) return;
  rotateSecond_ += rotateRate_ * deltaTime;
  rotateTransform_->SetRotation(Lerp(originQuaternion_, targetQuaternion_, std::min(rotateSecond_, 1.0f)));
  if (rotateSecond_ >= 1) {
    isRegisterOnRotateEndEvent_ = false;
    rotateSecond_ = 0;
    onRotateEndEvent_();
  }
}

}  // namespace GameLogic::PetRoomSystem

/*
 * Measures the signed horizontal angle between the body's forward direction and the target, then
 * writes it to the head bone's local rotation.
 */
#include "petroom/animation/pet_face.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"

namespace GameLogic::PetRoomSystem {

namespace {
constexpr float kDegrees = 57.29578f;

float UnsignedAngle(Engine::Vector3 a, Engine::Vector3 b) {
  const float lengths = a.Magnitude() * b.Magnitude();
  // A target straight above the body has no horizontal direction; 0 avoids dividing by zero.
  if (lengths < 1e-15f) return 0;
  // Rounding can push the cosine slightly past 1, where acos gives NaN.
  return std::acos(std::clamp(Engine::Vector3::Dot(a, b) / lengths, -1.0f, 1.0f)) * kDegrees;
}
}  // namespace

void PetFace::OnUpdate() {
  if (!active_ || target_ == nullptr) return;
  const Engine::Vector3 d = target_->Position() - body_->Position();
  const Engine::Vector3 flat(d.x, 0, d.z);
  const Engine::Vector3 forward = body_->Rotation() * Engine::Vector3::Forward();
  float angle = UnsignedAngle(flat, forward);
  // The unsigned angle cannot tell left from right; the cross product's y supplies the side.
  if (Engine::Vector3::Cross(flat, forward).y < 0) angle = -angle;
  bone_->SetLocalRotation(useXAxis_ ? Engine::Quaternion::Euler(angle, 0, 0)
                                    : Engine::Quaternion::Euler(0, -angle, 0));
}

}  // namespace GameLogic::PetRoomSystem

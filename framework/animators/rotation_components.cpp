/*
 * Turns a component's own transform once per update. Rotate and ObjectRotater add a local Euler
 * step through RotateSelf, while FaceToPosition sets an absolute rotation through LookAt.
 */
#include "framework/animators/rotation_components.h"

#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "framework/animators/rotation_math.h"

namespace GameFramework::Animators {

void RotateSelf(Engine::Transform& transform, Engine::Vector3 degrees) {
  transform.SetLocalRotation(transform.LocalRotation() * Engine::Quaternion::Euler(degrees));
}

void LookAt(Engine::Transform& transform, Engine::Vector3 target) {
  Engine::Vector3 direction = target - transform.Position();
  // With no direction LookRotation would give identity and snap the object round; returning early
  // keeps its present rotation.
  if (direction.SqrMagnitude() == 0.0f) return;
  transform.SetRotation(LookRotation(direction));
}

void Rotate::Update() { RotateSelf(GetTransform(), rotate * GetRuntime().GetTime().DeltaTime()); }

void ObjectRotater::Update() {
  if (StartRotate_) RotateSelf(GetTransform(), Rotate_dir);
}

void FaceToPosition::Update() {
  if (target) LookAt(GetTransform(), target->Position());
}

}  // namespace GameFramework::Animators

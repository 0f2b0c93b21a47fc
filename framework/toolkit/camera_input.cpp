/*
 * Turns touch and mouse wheel input into camera changes. PinchDelta measures a two-finger pinch
 * for both PinchZoom, which changes the lens, and PinchCameraDistance, which changes the follow
 * offset. Both also read the wheel in Update, so pinch and wheel can each apply a change in the
 * same frame. DollyMover instead steps its own transform by the wheel, and the remaining
 * components act only when called.
 */
#include "framework/toolkit/camera_input.h"

#include <algorithm>

#include "engine/camera/virtual_camera.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "framework/toolkit/object_checker.h"

namespace GameFramework {

namespace {
constexpr const char* kScrollWheel = "Mouse ScrollWheel";
}

float PinchDelta(const Engine::Input& input) {
  if (input.TouchCount() != 2) return 0;
  const Engine::Touch& a = input.GetTouch(0);
  const Engine::Touch& b = input.GetTouch(1);
  // Taking off this frame's movement gives the earlier position. Fingers 100 apart before and 80
  // apart now return 20.
  Engine::Vector2 previousA = a.position - a.deltaPosition;
  Engine::Vector2 previousB = b.position - b.deltaPosition;
  return (previousA - previousB).Magnitude() - (a.position - b.position).Magnitude();
}

void CameraZoomer::ZoomCamera(float percentage) {
  ObjectChecker::CheckNull(camera_);
  camera_->Lens().fieldOfView = GetValue_(percentage);
}

float CameraZoomer::GetValue_(float percentage) const {
  // With the default limits 10 and 40, 0.5 gives 25 and 1.2 gives 46.
  return minZoomDistance + (maxZoomDistance - minZoomDistance) * percentage;
}

void PinchZoom::Update() {
  const Engine::Input& input = GetRuntime().GetInput();
  if (input.TouchCount() == 2) ZoomBy(PinchDelta(input));
  float wheel = input.GetAxis(kScrollWheel);
  if (wheel != 0) ZoomBy(wheel);
}

void PinchZoom::ZoomBy(float delta) {
  ObjectChecker::CheckNull(camera_);
  Engine::LensSettings& lens = camera_->Lens();
  if (orthographic_) {
    lens.orthographicSize = std::max(lens.orthographicSize + zoomSpeed_ * delta, 0.1f);
  } else {
    // The minimum must not exceed the maximum, as std::clamp requires. With the defaults, a view
    // of 30 and a delta of 20 stop at 40.
    lens.fieldOfView = std::clamp(lens.fieldOfView + zoomSpeed_ * delta, minZoomDistance, maxZoomDistance);
  }
}

void PinchCameraDistance::SetCamera(Engine::VirtualCameraBase* camera) {
  camera_ = camera;
  // Looked up once and cached, so call SetCamera again if the camera's offset component is
  // replaced; a null camera clears it.
  follow_ = camera ? camera->GetGameObject().GetComponent<Engine::CameraOffset>() : nullptr;
}

void PinchCameraDistance::Update() {
  const Engine::Input& input = GetRuntime().GetInput();
  // The sign is turned round, so closing fingers lower z and raise y when the speeds are positive.
  if (input.TouchCount() == 2) ApplyDelta(-PinchDelta(input));
  float wheel = input.GetAxis(kScrollWheel);
  if (wheel != 0) ApplyDelta(wheel * 25);
}

void PinchCameraDistance::ApplyDelta(float delta) {
  ObjectChecker::CheckNull(follow_);
  Engine::Vector3 offset = follow_->Offset();
  offset.z += zRange.speed * delta;
  // Below max first, then above min: the scenes' z limits are set for this order.
  if (offset.z < zRange.max) {
    offset.z = zRange.max;
  } else if (offset.z > zRange.min) {
    offset.z = zRange.min;
  }
  offset.y -= yRange.speed * delta;
  if (offset.y < yRange.min) {
    offset.y = yRange.min;
  } else if (offset.y > yRange.max) {
    offset.y = yRange.max;
  }
  follow_->SetOffset(offset);
}

void DollyMover::Update() {
  Move(GetRuntime().GetInput().GetAxis(kScrollWheel), GetRuntime().GetTime().DeltaTime());
}

void DollyMover::Move(float wheel, float deltaTime) {
  // Needed because the sign test below would take 0 as a step forward.
  if (wheel == 0) return;
  // Only the sign counts, so the step length is moveSpeed times deltaTime however far the wheel
  // turned.
  float direction = wheel < 0 ? -1.0f : 1.0f;
  Engine::Transform& transform = GetTransform();
  Engine::Vector3 forward = transform.Rotation() * Engine::Vector3::Forward();
  Engine::Vector3 proposed = transform.LocalPosition() + forward * direction * moveSpeed * deltaTime;
  // Only local z is tested, with both ends included; x and y have no limit.
  if (proposed.z >= moveRange.Min() && proposed.z <= moveRange.Max()) transform.SetLocalPosition(proposed);
}

void ThirdPersonCamera::SetTarget(Engine::Transform* target) {
  ObjectChecker::CheckNull(camera_);
  camera_->SetFollow(target);
  camera_->SetLookAt(target);
}

}  // namespace GameFramework

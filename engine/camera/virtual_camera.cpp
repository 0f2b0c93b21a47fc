/*
 * Moves camera rigs once a frame and copies the winning one onto the real camera. Rigs and brains
 * add themselves to the runtime's VirtualCameraSystem when enabled and leave it when disabled, so
 * list order is enabling order, which settles equal priorities. In the late frame hook the system
 * updates the live rigs, adds their offsets and only then runs the brains, which would otherwise
 * copy the previous frame's pose. Dolly carts stand apart and move in their own Update.
 */
#include "engine/camera/virtual_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"

namespace Engine {

Quaternion LookRotation(Vector3 forward, Vector3 up) {
  const Vector3 f = forward.Normalized();
  if (f.SqrMagnitude() == 0) return Quaternion::Identity();
  Vector3 r = Vector3::Cross(up, f).Normalized();
  if (r.SqrMagnitude() == 0)
    r = Vector3::Cross(Vector3::Forward(), f).Normalized();  // looking straight up/down
  // Reached when forward is parallel both to up and to the world's forward axis, for example when
  // both arguments are (0, 0, 1).
  if (r.SqrMagnitude() == 0) r = Vector3::Right();
  const Vector3 u = Vector3::Cross(f, r);
  // Rotation matrix with columns r, u, f, turned into a quaternion.
  const float m00 = r.x, m01 = u.x, m02 = f.x;
  const float m10 = r.y, m11 = u.y, m12 = f.y;
  const float m20 = r.z, m21 = u.z, m22 = f.z;
  // The branches pick a quaternion component that is well away from zero to divide by, since s is
  // four times that component. A half turn about y has trace -1, where the first formula would
  // divide by zero; m11 is largest, so s is 4 and y becomes 1.
  const float trace = m00 + m11 + m22;
  Quaternion q;
  if (trace > 0) {
    const float s = std::sqrt(trace + 1) * 2;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1 + m00 - m11 - m22) * 2;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1 + m11 - m00 - m22) * 2;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1 + m22 - m00 - m11) * 2;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.Normalized();
}

// ---- DollyPath, DollyCart ----

float DollyPath::StandardizePosition(float position) const {
  // floor, unlike truncation, also wraps negative positions: -0.25 becomes 0.75. Exactly 1 becomes
  // 0, the first waypoint again.
  if (looped_) return position - std::floor(position);
  return std::clamp(position, 0.0f, 1.0f);
}

Vector3 DollyPath::EvaluatePositionNormalized(float position) const {
  const Transform& t = GetTransform();
  const std::size_t n = waypoints_.size();
  if (n == 0) return t.Position();
  if (n == 1) return t.TransformPoint(waypoints_[0]);
  // A looped path has one more segment, from the last waypoint back to the first. With three
  // waypoints on an open path, position 0.75 is 1.5 segments along, so halfway between the second
  // and third.
  const std::size_t segments = looped_ ? n : n - 1;
  const float along = StandardizePosition(position) * static_cast<float>(segments);
  // At the end of an open path, along equals segments. Capping the index gives the last segment
  // with fraction 1, which is the last waypoint itself.
  const std::size_t i = std::min(static_cast<std::size_t>(along), segments - 1);
  const float fraction = along - static_cast<float>(i);
  return t.TransformPoint(Vector3::LerpUnclamped(waypoints_[i], waypoints_[(i + 1) % n], fraction));
}

void DollyCart::Update() {
  position_ += speed_ * GetRuntime().GetTime().DeltaTime();
  if (!path_) return;
  // The wrapped or clamped value is stored back, so a cart on an open path stays at the end and
  // can leave it as soon as its speed is reversed.
  position_ = path_->StandardizePosition(position_);
  GetTransform().SetPosition(path_->EvaluatePositionNormalized(position_));
}

// ---- Rigs ----

void VirtualCameraBase::OnEnable() { GetRuntime().Extension<VirtualCameraSystem>().rigs_.push_back(this); }

// The system holds plain pointers, so a rig has to leave the list here. Enabling it again puts it
// at the back, where it wins ties.
void VirtualCameraBase::OnDisable() { std::erase(GetRuntime().Extension<VirtualCameraSystem>().rigs_, this); }

void VirtualCameraBase::AimAtLookAt_() {
  if (!lookAt_) return;
  const Vector3 direction = lookAt_->Position() - GetTransform().Position();
  // With the target practically at the rig's own position there is no direction to face, so the
  // rig keeps its rotation.
  if (direction.SqrMagnitude() > 1e-10f) GetTransform().SetRotation(LookRotation(direction));
}

VirtualCamera::TrackedDolly& VirtualCamera::AddTrackedDolly() {
  hasDolly_ = true;
  return dolly_;
}

void VirtualCamera::UpdateRig(float /*deltaTime*/) {
  // A dolly without a path falls back to the follow target; with neither, the rig stays where it
  // was placed.
  if (hasDolly_ && dolly_.path) {
    GetTransform().SetPosition(dolly_.path->EvaluatePositionNormalized(dolly_.pathPosition));
  } else if (Follow()) {
    GetTransform().SetPosition(Follow()->Position());
  }
  // Comes after the move because the aim is measured from the new position.
  AimAtLookAt_();
}

void AxisState::Apply(float input, float deltaTime) {
  // Without an axis name the value belongs to whoever sets it, and it is not wrapped or clamped
  // either.
  if (inputAxisName.empty()) return;
  value += input * maxSpeed * deltaTime;
  const float range = maxValue - minValue;
  // Wrapping takes whole ranges off: in -180..180, 190 becomes -170. A range of zero must not get
  // here, as the loops would never end.
  if (wrap && range > 0) {
    while (value > maxValue) value -= range;
    while (value < minValue) value += range;
  } else {
    value = std::clamp(value, minValue, maxValue);
  }
}

FreeLookCamera::FreeLookCamera() {
  // The x axis is an angle in degrees over a full circle. The y axis starts at 0.5, which is
  // exactly the middle orbit.
  xAxis_ = {0, 300, -180, 180, true, "Mouse X"};
  yAxis_ = {0.5f, 2, 0, 1, false, "Mouse Y"};
}

void FreeLookCamera::UpdateRig(float deltaTime) {
  const auto& system = GetRuntime().Extension<VirtualCameraSystem>();
  xAxis_.Apply(system.GetInputAxis(xAxis_.inputAxisName), deltaTime);
  yAxis_.Apply(system.GetInputAxis(yAxis_.inputAxisName), deltaTime);
  // Checked after the axes have been applied, so input still turns them while there is no target.
  if (!Follow()) return;
  const float y = std::clamp(yAxis_.value, 0.0f, 1.0f);
  // Each half of the y axis blends two neighbouring orbits. At y = 0.25, t is 0.5 between bottom
  // and middle, which with the default orbits gives height 1.45 and radius 2.15.
  const Orbit& from = y < 0.5f ? bottom_ : middle_;
  const Orbit& to = y < 0.5f ? middle_ : top_;
  const float t = y < 0.5f ? y * 2 : (y - 0.5f) * 2;
  const float height = from.height + (to.height - from.height) * t;
  const float radius = from.radius + (to.radius - from.radius) * t;
  // At angle 0 the rig sits on the target's -z side in world axes; the target's own rotation plays
  // no part.
  const Vector3 offset = Quaternion::Euler(0, xAxis_.value, 0) * Vector3(0, height, -radius);
  GetTransform().SetPosition(Follow()->Position() + offset);
  AimAtLookAt_();
}

// ---- Brain ----

void CameraBrain::OnEnable() { GetRuntime().Extension<VirtualCameraSystem>().brains_.push_back(this); }

void CameraBrain::OnDisable() { std::erase(GetRuntime().Extension<VirtualCameraSystem>().brains_, this); }

VirtualCameraBase* CameraBrain::ActiveVirtualCamera() const {
  return GetRuntime().Extension<VirtualCameraSystem>().ActiveVirtualCamera();
}

void CameraBrain::ApplyActiveRig() {
  VirtualCameraBase* rig = ActiveVirtualCamera();
  // With no live rig the real camera keeps its last pose and lens.
  if (!rig) return;
  GetTransform().SetPosition(rig->GetTransform().Position());
  GetTransform().SetRotation(rig->GetTransform().Rotation());
  if (Camera* camera = GetGameObject().GetComponent<Camera>()) {
    const LensSettings& lens = rig->Lens();
    camera->SetFieldOfView(lens.fieldOfView);
    camera->SetOrthographicSize(lens.orthographicSize);
    camera->SetNearClipPlane(lens.nearClipPlane);
    camera->SetFarClipPlane(lens.farClipPlane);
  }
}

// ---- System ----

VirtualCameraSystem::VirtualCameraSystem(Runtime& runtime) : runtime_(runtime) {
  // The hook lives as long as the runtime, which owns this system.
  runtime_.AddFrameHook(FramePhase::LateUpdate, [this] { LateFrame_(); });
}

float VirtualCameraSystem::GetInputAxis(const std::string& axisName) const {
  if (axisName.empty()) return 0;
  // A hook replaces the runtime's input for every named axis, with no fallback for names it does
  // not know.
  return reader_ ? reader_(axisName) : runtime_.GetInput().GetAxis(axisName);
}

VirtualCameraBase* VirtualCameraSystem::ActiveVirtualCamera() const {
  VirtualCameraBase* best = nullptr;
  for (VirtualCameraBase* rig : rigs_) {
    // The >= lets a later rig replace an earlier one of equal priority; with > the first enabled
    // would win.
    if (rig->IsActiveAndEnabled() && (!best || rig->Priority() >= best->Priority())) best = rig;
  }
  return best;
}

void VirtualCameraSystem::LateFrame_() {
  const Time& time = runtime_.GetTime();
  const float delta = ignoreTimeScale_ ? time.UnscaledDeltaTime() : time.DeltaTime();
  // Loops over a copy, because an update that enables or disables rigs changes rigs_. A rig
  // enabled meanwhile is first moved next frame.
  for (VirtualCameraBase* rig : std::vector<VirtualCameraBase*>(rigs_)) {
    if (!rig->IsActiveAndEnabled()) continue;
    runtime_.Guarded([&] { rig->UpdateRig(delta); });
    if (const auto* offset = rig->GetGameObject().GetComponent<CameraOffset>()) {
      Transform& t = rig->GetTransform();
      // Added after the rig has aimed, so the offset shifts the view along the rig's axes without
      // turning it back to the target.
      t.SetPosition(t.Position() + t.Rotation() * offset->Offset());
    }
  }
  for (CameraBrain* brain : std::vector<CameraBrain*>(brains_)) {
    if (brain->IsActiveAndEnabled()) brain->ApplyActiveRig();
  }
}

}  // namespace Engine

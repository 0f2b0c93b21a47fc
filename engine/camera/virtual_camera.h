#pragma once
// Virtual-camera rigs as data: cameras that say where the real camera should be, a dolly path with carts,
// an orbiting free-look rig, and the brain that puts the real camera where the live rig is. Every live rig
// is moved once per frame after all LateUpdates; the brain then copies the winning rig's pose and lens.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Engine {

class Runtime;
class Transform;

struct LensSettings {
  float fieldOfView = 40;
  float orthographicSize = 10;
  float nearClipPlane = 0.1f;
  float farClipPlane = 5000;
};

// Waypoints in the path object's own space; a position runs 0..1 from the first waypoint to the last (or
// back to the first when looped), each segment taking an equal share.
class DollyPath : public Component {
 public:
  void SetWaypoints(std::vector<Vector3> waypoints) { waypoints_ = std::move(waypoints); }
  const std::vector<Vector3>& Waypoints() const { return waypoints_; }
  bool Looped() const { return looped_; }
  void SetLooped(bool looped) { looped_ = looped; }
  // Looped paths wrap the position, open ones clamp it to 0..1.
  float StandardizePosition(float position) const;
  // World position at a 0..1 position; the path object's position when there are no waypoints.
  Vector3 EvaluatePositionNormalized(float position) const;

 private:
  std::vector<Vector3> waypoints_;
  bool looped_ = false;
};

// Rides a path: its object is placed at its position every frame.
class DollyCart : public Component {
 public:
  DollyPath* Path() const { return path_; }
  void SetPath(DollyPath* path) { path_ = path; }
  float Position() const { return position_; }
  void SetPosition(float position) { position_ = position; }
  // Path units (0..1) per second.
  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }

 protected:
  void Update() override;

 private:
  DollyPath* path_ = nullptr;
  float position_ = 0;
  float speed_ = 0;
};

// Shared by every kind of rig: the real camera follows the live rig of the highest priority.
class VirtualCameraBase : public Component {
 public:
  int Priority() const { return priority_; }
  void SetPriority(int priority) { priority_ = priority; }
  LensSettings& Lens() { return lens_; }
  const LensSettings& Lens() const { return lens_; }
  Transform* Follow() const { return follow_; }
  void SetFollow(Transform* target) { follow_ = target; }
  Transform* LookAt() const { return lookAt_; }
  void SetLookAt(Transform* target) { lookAt_ = target; }
  // Moves the rig's object for this frame (the rig system calls it).
  virtual void UpdateRig(float deltaTime) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Turns the rig's object towards the look-at target, when it has one.
  void AimAtLookAt_();

 private:
  int priority_ = 10;
  LensSettings lens_;
  Transform* follow_ = nullptr;
  Transform* lookAt_ = nullptr;
};

// Placed on its tracked dolly's path when it has one, else on the follow target.
class VirtualCamera : public VirtualCameraBase {
 public:
  struct TrackedDolly {
    DollyPath* path = nullptr;
    float pathPosition = 0;
  };
  // The dolly body, or nullptr when the camera has none.
  TrackedDolly* GetTrackedDolly() { return hasDolly_ ? &dolly_ : nullptr; }
  TrackedDolly& AddTrackedDolly();
  void UpdateRig(float deltaTime) override;

 private:
  TrackedDolly dolly_;
  bool hasDolly_ = false;
};

// An input-driven axis of a rig: value += input × maxSpeed × delta, wrapped or clamped to its range.
struct AxisState {
  float value = 0;
  float maxSpeed = 300;
  float minValue = -180;
  float maxValue = 180;
  bool wrap = true;
  std::string inputAxisName{};
  void Apply(float input, float deltaTime);
};

// One orbit of the free-look rig: height above the target and radius around it.
struct Orbit {
  float height = 0;
  float radius = 1;
};

// Orbits its follow target: the x axis turns around it, the y axis (0 bottom .. 1 top) blends the orbits.
class FreeLookCamera : public VirtualCameraBase {
 public:
  FreeLookCamera();
  AxisState& XAxis() { return xAxis_; }
  AxisState& YAxis() { return yAxis_; }
  // Top, middle and bottom orbits.
  Orbit& TopRig() { return top_; }
  Orbit& MiddleRig() { return middle_; }
  Orbit& BottomRig() { return bottom_; }
  // Recentering to the target's heading (stored; the rig turns with the x axis only).
  bool RecenterToTargetHeading() const { return recenterToTargetHeading_; }
  void SetRecenterToTargetHeading(bool enabled) { recenterToTargetHeading_ = enabled; }
  void UpdateRig(float deltaTime) override;

 private:
  AxisState xAxis_;
  AxisState yAxis_;
  Orbit top_{4.5f, 1.75f};
  Orbit middle_{2.5f, 3.0f};
  Orbit bottom_{0.4f, 1.3f};
  bool recenterToTargetHeading_ = false;
};

// Extra offset of a rig's camera in the camera's own axes (z = towards the view).
class CameraOffset : public Component {
 public:
  Vector3 Offset() const { return offset_; }
  void SetOffset(Vector3 offset) { offset_ = offset; }

 private:
  Vector3 offset_;
};

enum class CameraBlendStyle { Cut, EaseInOut };

// On the real camera's object: takes the pose and lens of the live rig of the highest priority.
class CameraBrain : public Component {
 public:
  CameraBlendStyle DefaultBlendStyle() const { return blendStyle_; }
  void SetDefaultBlendStyle(CameraBlendStyle style) { blendStyle_ = style; }
  float DefaultBlendTime() const { return blendTime_; }
  void SetDefaultBlendTime(float seconds) { blendTime_ = seconds; }
  // The live rig that wins: highest priority, the latest enabled among equals; nullptr when none.
  VirtualCameraBase* ActiveVirtualCamera() const;
  // Puts the object (and its camera's field of view) where the active rig is.
  void ApplyActiveRig();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  CameraBlendStyle blendStyle_ = CameraBlendStyle::EaseInOut;
  float blendTime_ = 2;
};

// Per-runtime state of the rigs: the live rigs and brains, and the axis-input hook the rigs read.
// Reached as runtime.Extension<VirtualCameraSystem>().
class VirtualCameraSystem {
 public:
  using AxisReader = std::function<float(const std::string& axisName)>;
  explicit VirtualCameraSystem(Runtime& runtime);

  // Replaces where rigs read their input axes from (the runtime's input by default); null restores it.
  void SetAxisInputHook(AxisReader reader) { reader_ = std::move(reader); }
  float GetInputAxis(const std::string& axisName) const;
  // Rigs move by the scaled frame delta unless this is set.
  void SetIgnoreTimeScale(bool ignore) { ignoreTimeScale_ = ignore; }
  VirtualCameraBase* ActiveVirtualCamera() const;

 private:
  friend class VirtualCameraBase;
  friend class CameraBrain;
  void LateFrame_();
  Runtime& runtime_;
  AxisReader reader_;
  std::vector<VirtualCameraBase*> rigs_;  // live, in the order they were enabled
  std::vector<CameraBrain*> brains_;
  bool ignoreTimeScale_ = false;
};

// A rotation whose forward points along the direction (up kept as near world up as possible).
Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());

}  // namespace Engine

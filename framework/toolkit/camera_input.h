#pragma once
// Camera input components: zoom by pinch or wheel, follow distance, dolly steps, third-person follow.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "framework/toolkit/ranges.h"

namespace Engine {
class Input;
class Transform;
class VirtualCameraBase;
class CameraOffset;
}  // namespace Engine

namespace GameFramework {

// The closing distance of a two-finger pinch this frame (positive when the fingers close); 0 unless
// exactly two touches are down.
float PinchDelta(const Engine::Input& input);

class CameraZoomer : public Engine::Component {
 public:
  void SetCamera(Engine::VirtualCameraBase* camera) { camera_ = camera; }
  // Field of view = min + (max - min) * percentage, not clamped.
  void ZoomCamera(float percentage);
  float GetValue_(float percentage) const;

  float maxZoomDistance = 40;
  float minZoomDistance = 10;

 private:
  Engine::VirtualCameraBase* camera_ = nullptr;
};

class PinchZoom : public Engine::Component {
 public:
  void SetCamera(Engine::VirtualCameraBase* camera, bool orthographic = false) {
    camera_ = camera;
    orthographic_ = orthographic;
  }
  void SetZoomSpeed(float speed) { zoomSpeed_ = speed; }
  // Orthographic: size += speed * delta, at least 0.1; else field of view, clamped to min..max.
  void ZoomBy(float delta);

  float maxZoomDistance = 40;
  float minZoomDistance = 10;

 protected:
  void Update() override;

 private:
  Engine::VirtualCameraBase* camera_ = nullptr;
  bool orthographic_ = false;  // the lens mode of the camera it steers
  float zoomSpeed_ = 1;
};

class PinchCameraDistance : public Engine::Component {
 public:
  struct AxisRange {
    float max = 0;
    float min = 0;
    float speed = 0;
  };
  // The follow offset it moves belongs to the camera's object.
  void SetCamera(Engine::VirtualCameraBase* camera);
  // z += zRange.speed * delta, bounded below by zRange.max first and then above by zRange.min;
  // y -= yRange.speed * delta, clamped to yRange.min..max.
  void ApplyDelta(float delta);

  AxisRange zRange;
  AxisRange yRange;

 protected:
  void Update() override;

 private:
  Engine::VirtualCameraBase* camera_ = nullptr;
  Engine::CameraOffset* follow_ = nullptr;
};

class DollyMover : public Engine::Component {
 public:
  // One step along the object's forward by the wheel's sign; dropped whole when it would leave moveRange.
  void Move(float wheel, float deltaTime);

  float moveSpeed = 1;
  Range moveRange;

 protected:
  void Update() override;
};

class ThirdPersonCamera : public Engine::Component {
 public:
  void SetCamera(Engine::VirtualCameraBase* camera) { camera_ = camera; }
  // The camera follows and looks at target.
  void SetTarget(Engine::Transform* target);

 private:
  Engine::VirtualCameraBase* camera_ = nullptr;
};

}  // namespace GameFramework

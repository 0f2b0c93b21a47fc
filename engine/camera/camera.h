#pragma once
// Camera as data: what it would draw (culling mask, depth, lens) and the ray through a screen point.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/geometry.h"

namespace Engine {

// Normalized viewport: (0, 0, 1, 1) is the whole screen.
struct ViewportRect {
  float x = 0, y = 0, width = 1, height = 1;
};

class Camera : public Component {
 public:
  // Render order between cameras: higher draws later (on top).
  float Depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  // Bit n set: objects on layer n are drawn. -1 (every layer) by default.
  int CullingMask() const { return cullingMask_; }
  void SetCullingMask(int mask) { cullingMask_ = mask; }
  // Vertical field of view in degrees (perspective).
  float FieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
  bool Orthographic() const { return orthographic_; }
  void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
  // Half the view's height in world units (orthographic).
  float OrthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { orthographicSize_ = size; }
  float NearClipPlane() const { return near_; }
  void SetNearClipPlane(float distance) { near_ = distance; }
  float FarClipPlane() const { return far_; }
  void SetFarClipPlane(float distance) { far_ = distance; }
  ViewportRect Rect() const { return rect_; }
  void SetRect(ViewportRect rect) { rect_ = rect; }

  // Size in pixels: the device's screen times the viewport.
  int PixelWidth() const;
  int PixelHeight() const;
  float Aspect() const;

  // The ray from the near plane through a screen point in pixels (origin bottom left; z is ignored).
  Ray ScreenPointToRay(Vector3 screenPoint) const;
  // The screen point in pixels where a world point is drawn; z is its distance in front of the camera
  // (0 or below: behind it, and x, y mean nothing).
  Vector3 WorldToScreenPoint(Vector3 world) const;

 private:
  float depth_ = 0;
  int cullingMask_ = -1;
  float fieldOfView_ = 60;
  bool orthographic_ = false;
  float orthographicSize_ = 5;
  float near_ = 0.3f;
  float far_ = 1000;
  ViewportRect rect_;
};

// Hears the scene's sounds for the player; at most one should be enabled.
class AudioListener : public Component {};

}  // namespace Engine

/*
 * Converts between screen pixels and world space, in both directions, for perspective and
 * orthographic lenses. Both conversions pass through viewport coordinates that run -1..1 on each
 * axis, and both take their scale from the pixel size and the lens. The two must keep matching
 * formulas, or a ray cast through a drawn point would miss the object drawn there.
 */
#include "engine/camera/camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/device/device.h"

namespace Engine {

int Camera::PixelWidth() const {
  // At least one pixel, so that Aspect and the conversions below never divide by a zero size.
  return std::max(1, static_cast<int>(std::lround(GetRuntime().GetDevice().ScreenWidth() * rect_.width)));
}

int Camera::PixelHeight() const {
  return std::max(1, static_cast<int>(std::lround(GetRuntime().GetDevice().ScreenHeight() * rect_.height)));
}

float Camera::Aspect() const { return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight()); }

Ray Camera::ScreenPointToRay(Vector3 screenPoint) const {
  const Device& device = GetRuntime().GetDevice();
  // -1..1 across the viewport.
  const float left = rect_.x * static_cast<float>(device.ScreenWidth());
  const float bottom = rect_.y * static_cast<float>(device.ScreenHeight());
  // With a full-screen viewport 800 pixels wide, x = 600 gives 600 / 800 * 2 - 1 = 0.5, halfway
  // from the centre to the right edge.
  const float nx = (screenPoint.x - left) / static_cast<float>(PixelWidth()) * 2 - 1;
  const float ny = (screenPoint.y - bottom) / static_cast<float>(PixelHeight()) * 2 - 1;
  const Transform& t = GetTransform();
  const Quaternion rotation = t.Rotation();
  if (orthographic_) {
    const Vector3 local(nx * orthographicSize_ * Aspect(), ny * orthographicSize_, near_);
    return {t.Position() + rotation * local, rotation * Vector3::Forward()};
  }
  // Dividing by 360 rather than 180 halves the angle while turning it into radians: 60 degrees
  // gives tan(30°), about 0.577.
  const float tanHalf = std::tan(fieldOfView_ * std::numbers::pi_v<float> / 360.0f);
  const Vector3 direction = Vector3(nx * tanHalf * Aspect(), ny * tanHalf, 1).Normalized();
  // Dividing by direction.z makes the origin's depth exactly near_, so off-centre rays also start
  // on the near plane and not on a sphere around the camera.
  return {t.Position() + rotation * (direction * (near_ / direction.z)), rotation * direction};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Device& device = GetRuntime().GetDevice();
  const Transform& t = GetTransform();
  const Vector3 local = t.Rotation().Inverse() * (world - t.Position());
  // In perspective, a point at or behind the camera keeps these zeros and lands on the viewport's
  // centre, which avoids dividing by a depth of zero.
  float nx = 0, ny = 0;
  if (orthographic_) {
    nx = local.x / (orthographicSize_ * Aspect());
    ny = local.y / orthographicSize_;
  } else if (local.z > 0) {
    const float tanHalf = std::tan(fieldOfView_ * std::numbers::pi_v<float> / 360.0f);
    nx = local.x / (local.z * tanHalf * Aspect());
    ny = local.y / (local.z * tanHalf);
  }
  const float left = rect_.x * static_cast<float>(device.ScreenWidth());
  const float bottom = rect_.y * static_cast<float>(device.ScreenHeight());
  return {left + (nx + 1) / 2 * static_cast<float>(PixelWidth()),
          bottom + (ny + 1) / 2 * static_cast<float>(PixelHeight()), local.z};
}

}  // namespace Engine

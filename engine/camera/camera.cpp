#include "engine/camera/camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/device/device.h"

namespace Engine {

int Camera::PixelWidth() const {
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
  const float nx = (screenPoint.x - left) / static_cast<float>(PixelWidth()) * 2 - 1;
  const float ny = (screenPoint.y - bottom) / static_cast<float>(PixelHeight()) * 2 - 1;
  const Transform& t = GetTransform();
  const Quaternion rotation = t.Rotation();
  if (orthographic_) {
    const Vector3 local(nx * orthographicSize_ * Aspect(), ny * orthographicSize_, near_);
    return {t.Position() + rotation * local, rotation * Vector3::Forward()};
  }
  const float tanHalf = std::tan(fieldOfView_ * std::numbers::pi_v<float> / 360.0f);
  const Vector3 direction = Vector3(nx * tanHalf * Aspect(), ny * tanHalf, 1).Normalized();
  return {t.Position() + rotation * (direction * (near_ / direction.z)), rotation * direction};
}

}  // namespace Engine

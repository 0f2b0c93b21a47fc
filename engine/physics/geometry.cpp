#include "engine/physics/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

float Dot(const Vector3& a, const Vector3& b) { return Vector3::Dot(a, b); }
float Half(const OrientedBox& box, int i) {
  return i == 0 ? box.halfExtents.x : i == 1 ? box.halfExtents.y : box.halfExtents.z;
}

// The point of the box nearest to p.
Vector3 ClosestPoint(const OrientedBox& box, const Vector3& p) {
  const Vector3 d = p - box.center;
  Vector3 result = box.center;
  for (int i = 0; i < 3; ++i) {
    const float h = Half(box, i);
    const float t = std::clamp(Dot(d, box.axes[static_cast<std::size_t>(i)]), -h, h);
    result = result + box.axes[static_cast<std::size_t>(i)] * t;
  }
  return result;
}

// Half the box's extent projected on an axis.
float ProjectedRadius(const OrientedBox& box, const Vector3& axis) {
  float r = 0;
  for (int i = 0; i < 3; ++i) r += Half(box, i) * std::fabs(Dot(box.axes[static_cast<std::size_t>(i)], axis));
  return r;
}

}  // namespace

std::optional<float> IntersectRay(const Ray& ray, const OrientedBox& box) {
  // Slabs along the box's own axes.
  const Vector3 toCenter = box.center - ray.origin;
  float tNear = -std::numeric_limits<float>::infinity();
  float tFar = std::numeric_limits<float>::infinity();
  for (int i = 0; i < 3; ++i) {
    const Vector3& axis = box.axes[static_cast<std::size_t>(i)];
    const float e = Dot(axis, toCenter);
    const float f = Dot(axis, ray.direction);
    const float h = Half(box, i);
    if (std::fabs(f) < 1e-7f) {
      if (-e - h > 0 || -e + h < 0) return std::nullopt;
      continue;
    }
    float t1 = (e + h) / f;
    float t2 = (e - h) / f;
    if (t1 > t2) std::swap(t1, t2);
    tNear = std::max(tNear, t1);
    tFar = std::min(tFar, t2);
    if (tNear > tFar || tFar < 0) return std::nullopt;
  }
  if (tNear < 0) return std::nullopt;  // starts inside: the surface faces away
  return tNear;
}

std::optional<float> IntersectRay(const Ray& ray, const Sphere& sphere) {
  const Vector3 m = ray.origin - sphere.center;
  const float c = Dot(m, m) - sphere.radius * sphere.radius;
  if (c < 0) return std::nullopt;  // starts inside
  const float b = Dot(m, ray.direction);
  if (b > 0) return std::nullopt;  // pointing away
  const float discriminant = b * b - c;
  if (discriminant < 0) return std::nullopt;
  return -b - std::sqrt(discriminant);
}

bool Overlaps(const OrientedBox& a, const OrientedBox& b) {
  // Separating axes: the six face normals and the nine edge cross products.
  const Vector3 d = b.center - a.center;
  auto separated = [&](const Vector3& axis) {
    if (Dot(axis, axis) < 1e-10f) return false;  // parallel edges give no axis
    return std::fabs(Dot(d, axis)) > ProjectedRadius(a, axis) + ProjectedRadius(b, axis);
  };
  for (const auto& axis : a.axes) {
    if (separated(axis)) return false;
  }
  for (const auto& axis : b.axes) {
    if (separated(axis)) return false;
  }
  for (const auto& x : a.axes) {
    for (const auto& y : b.axes) {
      if (separated(Vector3::Cross(x, y))) return false;
    }
  }
  return true;
}

bool Overlaps(const OrientedBox& box, const Sphere& sphere) {
  const Vector3 d = ClosestPoint(box, sphere.center) - sphere.center;
  return Dot(d, d) <= sphere.radius * sphere.radius;
}

bool Overlaps(const Sphere& a, const Sphere& b) {
  const Vector3 d = a.center - b.center;
  const float r = a.radius + b.radius;
  return Dot(d, d) <= r * r;
}

}  // namespace Engine

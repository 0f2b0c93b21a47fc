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

namespace {

// The point of the segment a..b nearest to p.
Vector3 ClosestOnSegment(const Vector3& a, const Vector3& b, const Vector3& p) {
  const Vector3 ab = b - a;
  const float length2 = Dot(ab, ab);
  if (length2 < 1e-12f) return a;
  return a + ab * std::clamp(Dot(p - a, ab) / length2, 0.0f, 1.0f);
}

// Squared distance between the segments p1..q1 and p2..q2.
float SegmentDistance2(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2) {
  const Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  const float a = Dot(d1, d1), e = Dot(d2, d2), f = Dot(d2, r);
  float s = 0, t = 0;
  if (a < 1e-12f && e < 1e-12f) return Dot(r, r);
  if (a < 1e-12f) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    const float c = Dot(d1, r);
    if (e < 1e-12f) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      const float b = Dot(d1, d2), denominator = a * e - b * b;
      s = denominator > 1e-12f ? std::clamp((b * f - c * e) / denominator, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      if (t < 0) {
        t = 0;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  const Vector3 d = (p1 + d1 * s) - (p2 + d2 * t);
  return Dot(d, d);
}

}  // namespace

std::optional<float> IntersectRay(const Ray& ray, const Capsule& capsule) {
  const Vector3 nearest = ClosestOnSegment(capsule.a, capsule.b, ray.origin);
  if ((ray.origin - nearest).SqrMagnitude() < capsule.radius * capsule.radius) return std::nullopt;
  std::optional<float> best;
  auto take = [&](std::optional<float> t) {
    if (t && (!best || *t < *best)) best = t;
  };
  take(IntersectRay(ray, Sphere{capsule.a, capsule.radius}));
  take(IntersectRay(ray, Sphere{capsule.b, capsule.radius}));
  // The side: points whose distance to the axis line is the radius, between the two ends.
  const Vector3 axis = capsule.b - capsule.a;
  const float length2 = Dot(axis, axis);
  if (length2 > 1e-12f) {
    const Vector3 m = ray.origin - capsule.a;
    const float md = Dot(m, axis), nd = Dot(ray.direction, axis);
    const float a = length2 - nd * nd;
    const float k = Dot(m, m) - capsule.radius * capsule.radius;
    const float b = length2 * Dot(m, ray.direction) - nd * md;
    const float c = length2 * k - md * md;
    const float discriminant = b * b - a * c;
    if (std::fabs(a) > 1e-12f && discriminant >= 0) {
      const float t = (-b - std::sqrt(discriminant)) / a;
      const float along = md + t * nd;
      if (t >= 0 && along >= 0 && along <= length2) take(t);
    }
  }
  return best;
}

bool Overlaps(const Capsule& capsule, const Sphere& sphere) {
  const Vector3 d = ClosestOnSegment(capsule.a, capsule.b, sphere.center) - sphere.center;
  const float r = capsule.radius + sphere.radius;
  return Dot(d, d) <= r * r;
}

bool Overlaps(const Capsule& a, const Capsule& b) {
  const float r = a.radius + b.radius;
  return SegmentDistance2(a.a, a.b, b.a, b.b) <= r * r;
}

namespace {

// Whether the capsule lies clearly beyond one face pair of the box: farther along a box axis than its
// radius and a margin that keeps rounding out of it, so that no point of its axis can come within reach.
bool ClearlyApartAlongBoxAxes(const OrientedBox& box, const Capsule& capsule) {
  const float reach = std::max({std::fabs(box.center.x), std::fabs(box.center.y), std::fabs(box.center.z),
                                std::fabs(capsule.a.x), std::fabs(capsule.a.y), std::fabs(capsule.a.z),
                                std::fabs(capsule.b.x), std::fabs(capsule.b.y), std::fabs(capsule.b.z)});
  const float margin = 1e-3f * (1.0f + reach + std::fabs(capsule.radius));
  for (int i = 0; i < 3; ++i) {
    const Vector3& axis = box.axes[static_cast<std::size_t>(i)];
    const float h = Half(box, i);
    const float pa = Dot(capsule.a - box.center, axis);
    const float pb = Dot(capsule.b - box.center, axis);
    const float gap = std::max(std::min(pa, pb) - h, -h - std::max(pa, pb));
    if (gap > std::fabs(capsule.radius) + margin) return true;
  }
  return false;
}

}  // namespace

bool Overlaps(const OrientedBox& box, const Capsule& capsule) {
  // The distance from the box to a point of the axis is convex along the axis: a ternary search finds its
  // least value.
  auto distance2 = [&](float t) {
    const Vector3 p = capsule.a + (capsule.b - capsule.a) * t;
    const Vector3 d = ClosestPoint(box, p) - p;
    return Dot(d, d);
  };
  const float reach2 = capsule.radius * capsule.radius;
  const float atA = distance2(0), atB = distance2(1);
  // The least value below is at most either end's: an end within reach decides it at once.
  if (atA <= reach2 || atB <= reach2) return true;
  if (ClearlyApartAlongBoxAxes(box, capsule)) return false;
  float lo = 0, hi = 1;
  for (int i = 0; i < 60; ++i) {
    const float m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
    const float lastLo = lo, lastHi = hi;
    if (distance2(m1) < distance2(m2)) {
      hi = m2;
    } else {
      lo = m1;
    }
    // A step that changes nothing is a fixed point: every later step would change nothing either.
    if (lo == lastLo && hi == lastHi) break;
  }
  const float least = std::min({atA, atB, distance2((lo + hi) / 2)});
  return least <= reach2;
}

}  // namespace Engine

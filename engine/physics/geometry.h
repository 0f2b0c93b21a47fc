#pragma once
// Shapes of physics-lite in world space and the intersection tests the ray casts and triggers need.
#include <array>
#include <optional>

#include "engine/core/math.h"

namespace Engine {

struct Ray {
  Vector3 origin;
  Vector3 direction;  // unit length
};

// A box turned freely: centre, three unit axes and the half size along each.
struct OrientedBox {
  Vector3 center;
  std::array<Vector3, 3> axes{Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{0, 0, 1}};
  Vector3 halfExtents{0.5f, 0.5f, 0.5f};
};

struct Sphere {
  Vector3 center;
  float radius = 0.5f;
};

// The points within radius of the segment from a to b.
struct Capsule {
  Vector3 a;
  Vector3 b;
  float radius = 0.5f;
};

// Distance along the ray to the first surface hit; nothing when missed or when the ray starts inside.
std::optional<float> IntersectRay(const Ray& ray, const OrientedBox& box);
std::optional<float> IntersectRay(const Ray& ray, const Sphere& sphere);
std::optional<float> IntersectRay(const Ray& ray, const Capsule& capsule);

// True when the two volumes share a point (touching counts).
bool Overlaps(const OrientedBox& a, const OrientedBox& b);
bool Overlaps(const OrientedBox& box, const Sphere& sphere);
bool Overlaps(const Sphere& a, const Sphere& b);
bool Overlaps(const Capsule& capsule, const Sphere& sphere);
bool Overlaps(const Capsule& a, const Capsule& b);
bool Overlaps(const OrientedBox& box, const Capsule& capsule);

}  // namespace Engine

/*
 * Gives each collider a world-space volume and runs ray and overlap tests on it. The volume is
 * rebuilt from the transform on every call, so nothing has to be refreshed when an object moves.
 * Tests pick the matching geometry function through std::visit on the volume's actual shape.
 * Enabling registers the collider with Physics; disabling or destroying it takes it out again.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/physics.h"

namespace Engine {

namespace {

// std::visit needs an overload for all nine ordered pairs, while the geometry functions take mixed
// shapes in one order only; some of these therefore swap their arguments. A new shape in
// WorldVolume needs its pairs here before this compiles.
bool ShapesOverlap(const OrientedBox& a, const OrientedBox& b) { return Engine::Overlaps(a, b); }
bool ShapesOverlap(const OrientedBox& a, const Sphere& b) { return Engine::Overlaps(a, b); }
bool ShapesOverlap(const Sphere& a, const OrientedBox& b) { return Engine::Overlaps(b, a); }
bool ShapesOverlap(const Sphere& a, const Sphere& b) { return Engine::Overlaps(a, b); }
bool ShapesOverlap(const Capsule& a, const Sphere& b) { return Engine::Overlaps(a, b); }
bool ShapesOverlap(const Sphere& a, const Capsule& b) { return Engine::Overlaps(b, a); }
bool ShapesOverlap(const Capsule& a, const Capsule& b) { return Engine::Overlaps(a, b); }
bool ShapesOverlap(const OrientedBox& a, const Capsule& b) { return Engine::Overlaps(a, b); }
bool ShapesOverlap(const Capsule& a, const OrientedBox& b) { return Engine::Overlaps(b, a); }

}  // namespace

Collider::~Collider() {
  // Covers a collider destroyed while still enabled; after OnDisable the pointer is null. The
  // derived part is already gone by now, so unregistering must not ask for WorldShape.
  if (physics_) physics_->Unregister_(*this);
}

void Collider::OnEnable() {
  physics_ = &GetRuntime().GetPhysics();
  physics_->Register_(*this);
}

void Collider::OnDisable() {
  if (physics_) physics_->Unregister_(*this);
  physics_ = nullptr;
}

std::optional<float> Collider::IntersectRay(const Ray& ray) const {
  // The Engine:: prefix is needed: inside this member the bare name would find the member itself.
  return std::visit([&](const auto& shape) { return Engine::IntersectRay(ray, shape); }, WorldShape());
}

bool VolumesOverlap(const WorldVolume& a, const WorldVolume& b) {
  return std::visit([](const auto& x, const auto& y) { return ShapesOverlap(x, y); }, a, b);
}

bool Collider::Overlaps(const Collider& other) const {
  return VolumesOverlap(WorldShape(), other.WorldShape());
}

WorldVolume BoxCollider::WorldShape() const {
  const Transform& t = GetTransform();
  const Quaternion rotation = t.Rotation();
  const Vector3 scale = t.LossyScale();
  OrientedBox box;
  box.center = t.TransformPoint(Center());
  box.axes = {rotation * Vector3::Right(), rotation * Vector3::Up(), rotation * Vector3::Forward()};
  // Scale goes into the extents, as the axes must stay unit length. Size 1 with scale (2, 1, -4)
  // gives halves (1, 0.5, 2); a negative half would break the clamping in the geometry tests.
  box.halfExtents = {std::fabs(size_.x * scale.x) / 2, std::fabs(size_.y * scale.y) / 2,
                     std::fabs(size_.z * scale.z) / 2};
  return box;
}

WorldVolume SphereCollider::WorldShape() const {
  const Transform& t = GetTransform();
  const Vector3 scale = t.LossyScale();
  const float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  return Sphere{t.TransformPoint(Center()), std::fabs(radius_) * largest};
}

WorldVolume CapsuleCollider::WorldShape() const {
  const Transform& t = GetTransform();
  const Vector3 scale = t.LossyScale();
  const float s[3] = {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
  const int along = std::clamp(direction_, 0, 2);
  const float across = std::max(s[(along + 1) % 3], s[(along + 2) % 3]);
  const float radius = std::fabs(radius_) * across;
  // Half the segment between the cap centres, so the caps come off the height. Height 2, radius
  // 0.5, direction 1 and scale (1, 3, 2) give radius 1 and half 3 - 1 = 2. When the caps use up
  // the height, this is 0 and the capsule becomes a sphere.
  const float half = std::max(std::fabs(height_) * s[along] / 2 - radius, 0.0f);
  const Vector3 axes[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
  const Vector3 centre = t.TransformPoint(Center());
  const Vector3 axis = t.Rotation() * axes[along];
  return Capsule{centre - axis * half, centre + axis * half, radius};
}

}  // namespace Engine

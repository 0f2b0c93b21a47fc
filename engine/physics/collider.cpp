#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/physics.h"

namespace Engine {

namespace {

bool ShapesOverlap(const OrientedBox& a, const OrientedBox& b) { return Engine::Overlaps(a, b); }
bool ShapesOverlap(const OrientedBox& a, const Sphere& b) { return Engine::Overlaps(a, b); }
bool ShapesOverlap(const Sphere& a, const OrientedBox& b) { return Engine::Overlaps(b, a); }
bool ShapesOverlap(const Sphere& a, const Sphere& b) { return Engine::Overlaps(a, b); }

}  // namespace

Collider::~Collider() {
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
  return std::visit([&](const auto& shape) { return Engine::IntersectRay(ray, shape); }, WorldShape());
}

bool Collider::Overlaps(const Collider& other) const {
  return std::visit([](const auto& a, const auto& b) { return ShapesOverlap(a, b); }, WorldShape(),
                    other.WorldShape());
}

std::variant<OrientedBox, Sphere> BoxCollider::WorldShape() const {
  const Transform& t = GetTransform();
  const Quaternion rotation = t.Rotation();
  const Vector3 scale = t.LossyScale();
  OrientedBox box;
  box.center = t.TransformPoint(Center());
  box.axes = {rotation * Vector3::Right(), rotation * Vector3::Up(), rotation * Vector3::Forward()};
  box.halfExtents = {std::fabs(size_.x * scale.x) / 2, std::fabs(size_.y * scale.y) / 2,
                     std::fabs(size_.z * scale.z) / 2};
  return box;
}

std::variant<OrientedBox, Sphere> SphereCollider::WorldShape() const {
  const Transform& t = GetTransform();
  const Vector3 scale = t.LossyScale();
  const float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  return Sphere{t.TransformPoint(Center()), std::fabs(radius_) * largest};
}

}  // namespace Engine

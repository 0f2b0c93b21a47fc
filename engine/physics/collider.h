#pragma once
// Box, sphere and capsule colliders: volumes on scene objects that ray casts hit and contacts report.
#include <optional>
#include <variant>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/geometry.h"

namespace Engine {

class Physics;

using WorldVolume = std::variant<OrientedBox, Sphere, Capsule>;
// True when the two volumes share a point (touching counts).
bool VolumesOverlap(const WorldVolume& a, const WorldVolume& b);

class Collider : public Component {
 public:
  ~Collider() override;
  // A trigger reports enter and exit instead of blocking.
  bool IsTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool isTrigger) { isTrigger_ = isTrigger; }
  // Centre in the object's own space.
  Vector3 Center() const { return center_; }
  void SetCenter(Vector3 center) { center_ = center; }

  // The volume in world space, from the object's transform.
  virtual WorldVolume WorldShape() const = 0;
  std::optional<float> IntersectRay(const Ray& ray) const;
  bool Overlaps(const Collider& other) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Physics* physics_ = nullptr;  // set while registered
  Vector3 center_;
  bool isTrigger_ = false;
};

class BoxCollider : public Collider {
 public:
  Vector3 Size() const { return size_; }
  void SetSize(Vector3 size) { size_ = size; }
  WorldVolume WorldShape() const override;

 private:
  Vector3 size_ = Vector3::One();
};

class SphereCollider : public Collider {
 public:
  float Radius() const { return radius_; }
  void SetRadius(float radius) { radius_ = radius; }
  // The radius grows with the largest scale axis.
  WorldVolume WorldShape() const override;

 private:
  float radius_ = 0.5f;
};

// Upright along one local axis (0 x, 1 y, 2 z); the height counts both caps. The radius grows with the
// larger scale across the axis, the height with the scale along it.
class CapsuleCollider : public Collider {
 public:
  float Radius() const { return radius_; }
  void SetRadius(float radius) { radius_ = radius; }
  float Height() const { return height_; }
  void SetHeight(float height) { height_ = height; }
  int Direction() const { return direction_; }
  void SetDirection(int direction) { direction_ = direction; }
  WorldVolume WorldShape() const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2;
  int direction_ = 1;
};

// Components on a collider's object that want trigger calls implement this.
class ITriggerListener {
 public:
  virtual ~ITriggerListener() = default;
  // Another collider started to overlap this object's collider (one of the two is a trigger).
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  // It stopped overlapping (not called when either collider is switched off or destroyed).
  virtual void OnTriggerExit(Collider& /*other*/) {}
};

// Components on a collider's object that want contacts of two solid (non-trigger) colliders implement this.
class ICollisionListener {
 public:
  virtual ~ICollisionListener() = default;
  // Another solid collider started to touch this object's collider.
  virtual void OnCollisionEnter(Collider& /*other*/) {}
  // They stopped touching (not called when either collider is switched off or destroyed).
  virtual void OnCollisionExit(Collider& /*other*/) {}
};

}  // namespace Engine

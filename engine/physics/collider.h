#pragma once
// Box and sphere colliders: volumes on scene objects that ray casts hit and triggers report.
#include <optional>
#include <variant>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/geometry.h"

namespace Engine {

class Physics;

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
  virtual std::variant<OrientedBox, Sphere> WorldShape() const = 0;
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
  std::variant<OrientedBox, Sphere> WorldShape() const override;

 private:
  Vector3 size_ = Vector3::One();
};

class SphereCollider : public Collider {
 public:
  float Radius() const { return radius_; }
  void SetRadius(float radius) { radius_ = radius; }
  // The radius grows with the largest scale axis.
  std::variant<OrientedBox, Sphere> WorldShape() const override;

 private:
  float radius_ = 0.5f;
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

}  // namespace Engine

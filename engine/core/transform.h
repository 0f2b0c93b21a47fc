#pragma once
// Position, rotation and scale of a scene object, local to its parent; the hierarchy itself lives in
// GameObject and is reached from here for convenience.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Engine {

class Transform : public Component {
 public:
  Transform() = default;

  Vector3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    WorldChanged_();
  }
  Quaternion LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q) {
    localRotation_ = q.Normalized();
    WorldChanged_();
  }
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) {
    localScale_ = s;
    WorldChanged_();
  }
  // Euler angles in degrees.
  Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 deg) {
    localRotation_ = Quaternion::Euler(deg);
    WorldChanged_();
  }

  // World values, kept from one change of the chain to the next (see World_).
  Vector3 Position() const { return World_().position; }
  void SetPosition(Vector3 world);
  Quaternion Rotation() const { return World_().rotation; }
  void SetRotation(Quaternion world);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 deg) { SetRotation(Quaternion::Euler(deg)); }
  // World scale as the product of the scales up the chain (no skew).
  Vector3 LossyScale() const { return World_().scale; }

  // A point in this transform's space to world space, and back.
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

  // Hierarchy, forwarded to the object.
  Transform* Parent() const;
  // worldPositionStays true keeps the world position, rotation and scale; false keeps the local values.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int ChildCount() const;
  Transform& GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // A descendant by relative path "B/C" (direct children per segment), or nullptr.
  Transform* Find(const std::string& path) const;

 private:
  friend class GameObject;
  // The world position, rotation and scale: reading them walks the parents only after a change. A change
  // here or above marks this transform and everything below it stale; a stale transform's descendants are
  // all stale too, so the marking stops at the first one already marked.
  struct World {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
  };
  const World& World_() const;
  void WorldChanged_() {
    if (!worldStale_) MarkWorldStale_();
  }
  void MarkWorldStale_();

  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::One();
  mutable World world_;
  mutable bool worldStale_ = true;
};

// The rectangle of an object on a canvas, as plain values. The anchors are fractions of the parent's
// rectangle: equal anchors (the parent's centre by default) pin a point, and the size is the size delta;
// spread anchors stretch with the parent, the size delta adding to the spread's size. The anchored position
// moves the centre off the anchors' middle.
class RectTransform : public Transform {
 public:
  Vector2 AnchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vector2 p) { anchoredPosition_ = p; }
  Vector2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 s) { sizeDelta_ = s; }
  Vector2 AnchorMin() const { return anchorMin_; }
  Vector2 AnchorMax() const { return anchorMax_; }
  void SetAnchors(Vector2 min, Vector2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
  }
  // Fills the parent's rectangle exactly (a full-screen panel on a canvas).
  void StretchToParent() {
    SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    anchoredPosition_ = {};
    sizeDelta_ = {};
  }

 private:
  Vector2 anchoredPosition_;
  Vector2 sizeDelta_;
  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
};

}  // namespace Engine

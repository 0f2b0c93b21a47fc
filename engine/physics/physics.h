#pragma once
// Physics-lite: ray casts against the live colliders and trigger enter/exit, stepped once per frame before
// Update. No bodies move here; a feature with real physics brings its own.
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/geometry.h"
#include "engine/physics/layer_mask.h"

namespace Engine {

class Collider;
class GameObject;
class Runtime;

struct RaycastHit {
  Collider* collider = nullptr;
  Vector3 point;
  float distance = 0;
  GameObject& GetGameObject() const;
};

class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  explicit Physics(Runtime& runtime);
  ~Physics();
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  // The nearest live collider on an allowed layer that the ray enters within maxDistance.
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                    int layerMask = LayerMask::kDefaultRaycastLayers) const;
  // Whether ray casts hit trigger colliders (they do unless switched off).
  void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }

  // The collision matrix: colliders on two ignoring layers never report contacts (ray casts still hit
  // them). The project's matrix has the "PlayerTouch" layer ignore every layer: touch volumes only answer
  // ray casts.
  void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  bool GetIgnoreLayerCollision(int layer1, int layer2) const;

  // Reports pairs that began or stopped overlapping since the last step (the frame driver calls it): to
  // trigger listeners when one of the two is a trigger, else to collision listeners.
  void Step();

  // How a step finds the overlapping pairs. Sweep (the default) computes each live collider's world shape
  // once, sorts their bounds along x and tests only pairs whose bounds meet; PairAll tests every pair of
  // live colliders. Both find the same pairs in the same order: PairAll is the plain reference the sweep
  // is checked against.
  enum class ContactPass { Sweep, PairAll };
  void SetContactPass(ContactPass pass) { contactPass_ = pass; }

 private:
  friend class Collider;
  using Pair = std::pair<Collider*, Collider*>;
  void Register_(Collider& collider);
  void Unregister_(Collider& collider);
  void Dispatch_(const Pair& pair, bool enter);
  // The overlapping pairs of the live colliders, each as (earlier, later) in `live`'s order, sorted by that
  // order.
  void PairAll_(const std::vector<Collider*>& live, std::vector<Pair>& out) const;
  void Sweep_(const std::vector<Collider*>& live, std::vector<Pair>& out);
  bool MayTouch_(const Collider& a, const Collider& b) const;
  // A collider on a layer that ignores every layer is in no pair.
  bool TouchesNothing_(const Collider& c) const;

  Runtime& runtime_;
  std::vector<Collider*> colliders_;  // in the order they came alive
  std::vector<Pair> overlapping_;     // pairs overlapping at the last step
  ContactPass contactPass_ = ContactPass::Sweep;
  bool queriesHitTriggers_ = true;
  unsigned ignoredLayers_[32] = {};  // bit j of entry i: layers i and j never touch
  // A step's working lists, kept for their capacity: once grown, a step allocates nothing.
  struct Scratch;
  std::unique_ptr<Scratch> scratch_;
};

}  // namespace Engine

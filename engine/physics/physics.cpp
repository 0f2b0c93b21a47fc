/*
 * Answers ray casts by a scan over the registered colliders, and turns overlaps into enter and
 * exit calls by comparing each step's pairs with those of the step before. A step gathers the live
 * colliders, finds their overlapping pairs by one of two passes, stores them in overlapping_, then
 * calls the listeners, exits first. Pairs are compared as (earlier, later), so the work leans on
 * colliders_ keeping its order. The layer matrix filters pairs in both passes but plays no part in
 * ray casts.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <variant>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"

namespace Engine {

GameObject& RaycastHit::GetGameObject() const { return collider->GetGameObject(); }

// An axis-aligned box around a volume, grown a little so that rounding never keeps a touching pair apart:
// it only picks the pairs worth the exact test. Outside the anonymous namespace, since the pass's scratch
// lists (a member of Physics) hold it.
struct PhysicsBounds {
  Vector3 min;
  Vector3 max;
  // False when a bound is infinite or NaN; such a box has no usable place in a sort along x.
  bool finite = true;
};

// The index lists (sorted, unbounded, open, found) hold positions in live, and entries[i] belongs
// to live[i], so their contents mean nothing once live is refilled.
struct Physics::Scratch {
  struct Entry {
    WorldVolume shape;
    PhysicsBounds bounds;
  };
  std::vector<Collider*> live;
  std::vector<Pair> now, entered, exited;
  std::vector<Entry> entries;
  std::vector<std::size_t> sorted, unbounded, open;
  std::vector<std::pair<std::size_t, std::size_t>> found;
};

// Defined here because the unique_ptr can delete a Scratch only where that type is complete.
Physics::~Physics() = default;

Physics::Physics(Runtime& runtime) : runtime_(runtime), scratch_(std::make_unique<Scratch>()) {
  const int touch = LayerMask::NameToLayer("PlayerTouch");
  // Fills the layer's whole row, which is what TouchesNothing_ looks for. If the name gives a
  // number outside 0 to 31, these calls change nothing.
  for (int layer = 0; layer < 32; ++layer) IgnoreLayerCollision(touch, layer);
}

// Writes both halves so that the matrix stays symmetric and a lookup needs one entry: layers 3 and
// 5 set bit 5 of entry 3 and bit 3 of entry 5.
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  if (layer1 < 0 || layer1 >= 32 || layer2 < 0 || layer2 >= 32) return;
  const unsigned bit1 = 1u << layer1, bit2 = 1u << layer2;
  if (ignore) {
    ignoredLayers_[layer1] |= bit2;
    ignoredLayers_[layer2] |= bit1;
  } else {
    ignoredLayers_[layer1] &= ~bit2;
    ignoredLayers_[layer2] &= ~bit1;
  }
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) const {
  // A layer outside the matrix counts as not ignored. The test also keeps the shift below 32.
  if (layer1 < 0 || layer1 >= 32 || layer2 < 0 || layer2 >= 32) return false;
  return (ignoredLayers_[layer1] & (1u << layer2)) != 0;
}

void Physics::Register_(Collider& collider) {
  if (std::find(colliders_.begin(), colliders_.end(), &collider) == colliders_.end())
    colliders_.push_back(&collider);
}

void Physics::Unregister_(Collider& collider) {
  std::erase(colliders_, &collider);
  // A collider that goes away ends its pairs without an exit call.
  std::erase_if(overlapping_, [&](const Pair& p) { return p.first == &collider || p.second == &collider; });
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) const {
  // With a unit direction, the distances compared with maxDistance are lengths in world units.
  const Ray unit{ray.origin, ray.direction.Normalized()};
  std::optional<RaycastHit> nearest;
  for (Collider* collider : colliders_) {
    if (!collider->IsActiveAndEnabled()) continue;
    if (collider->IsTrigger() && !queriesHitTriggers_) continue;
    if (!LayerMask::Contains(layerMask, collider->GetGameObject().Layer())) continue;
    const auto distance = collider->IntersectRay(unit);
    if (!distance || *distance > maxDistance) continue;
    // Strictly less: of two hits at the same distance, the collider registered first wins.
    if (!nearest || *distance < nearest->distance) {
      nearest = RaycastHit{collider, unit.origin + unit.direction * *distance, *distance};
    }
  }
  return nearest;
}

bool Physics::MayTouch_(const Collider& a, const Collider& b) const {
  const GameObject& objectA = a.GetGameObject();
  const GameObject& objectB = b.GetGameObject();
  // Two colliders on one object never form a pair, whatever their layers.
  return &objectA != &objectB && !GetIgnoreLayerCollision(objectA.Layer(), objectB.Layer());
}

bool Physics::TouchesNothing_(const Collider& c) const {
  const int layer = c.GetGameObject().Layer();
  return layer >= 0 && layer < 32 && ignoredLayers_[layer] == ~0u;
}

void Physics::PairAll_(const std::vector<Collider*>& live, std::vector<Pair>& out) const {
  for (std::size_t i = 0; i < live.size(); ++i) {
    // Starting past i visits each pair once, earlier collider first: 4 colliders give 6 pairs.
    for (std::size_t j = i + 1; j < live.size(); ++j) {
      Collider* a = live[i];
      Collider* b = live[j];
      if (MayTouch_(*a, *b) && a->Overlaps(*b)) out.emplace_back(a, b);
    }
  }
}

namespace {

PhysicsBounds Around(Vector3 low, Vector3 high) {
  const float reach = std::max({std::fabs(low.x), std::fabs(low.y), std::fabs(low.z), std::fabs(high.x),
                                std::fabs(high.y), std::fabs(high.z)});
  // The margin grows with the coordinates, as float rounding does: a reach of 9 gives 0.01.
  const float margin = 1e-3f * (1.0f + reach);
  PhysicsBounds b{{low.x - margin, low.y - margin, low.z - margin},
                  {high.x + margin, high.y + margin, high.z + margin}};
  b.finite = std::isfinite(b.min.x) && std::isfinite(b.min.y) && std::isfinite(b.min.z) &&
             std::isfinite(b.max.x) && std::isfinite(b.max.y) && std::isfinite(b.max.z);
  return b;
}

// Along each world axis the reach is the sum of what the three half axes contribute. A box with
// halves of 1 turned 45 degrees about z reaches 0.707 + 0.707 = 1.414 along x.
PhysicsBounds BoundsOf(const OrientedBox& box) {
  const float half[3] = {box.halfExtents.x, box.halfExtents.y, box.halfExtents.z};
  Vector3 reach;
  for (std::size_t i = 0; i < 3; ++i) {
    const Vector3 axis = box.axes[i] * std::fabs(half[i]);
    reach = reach + Vector3(std::fabs(axis.x), std::fabs(axis.y), std::fabs(axis.z));
  }
  return Around(box.center - reach, box.center + reach);
}

PhysicsBounds BoundsOf(const Sphere& sphere) {
  const float r = std::fabs(sphere.radius);
  return Around(sphere.center - Vector3(r, r, r), sphere.center + Vector3(r, r, r));
}

PhysicsBounds BoundsOf(const Capsule& capsule) {
  const float r = std::fabs(capsule.radius);
  const Vector3 low(std::min(capsule.a.x, capsule.b.x), std::min(capsule.a.y, capsule.b.y),
                    std::min(capsule.a.z, capsule.b.z));
  const Vector3 high(std::max(capsule.a.x, capsule.b.x), std::max(capsule.a.y, capsule.b.y),
                     std::max(capsule.a.z, capsule.b.z));
  return Around(low - Vector3(r, r, r), high + Vector3(r, r, r));
}

// Leaves x out, because the sweep's open list has already settled it. Boxes that just meet are not
// apart.
bool Apart(const PhysicsBounds& a, const PhysicsBounds& b) {
  return a.max.y < b.min.y || b.max.y < a.min.y || a.max.z < b.min.z || b.max.z < a.min.z;
}

}  // namespace

void Physics::Sweep_(const std::vector<Collider*>& live, std::vector<Pair>& out) {
  auto& entries = scratch_->entries;
  auto& sorted = scratch_->sorted;
  auto& unbounded = scratch_->unbounded;  // not finite: tested against every other collider
  entries.clear();
  sorted.clear();
  unbounded.clear();
  for (std::size_t i = 0; i < live.size(); ++i) {
    WorldVolume shape = live[i]->WorldShape();
    const PhysicsBounds bounds = std::visit([](const auto& volume) { return BoundsOf(volume); }, shape);
    entries.push_back({std::move(shape), bounds});
    (bounds.finite ? sorted : unbounded).push_back(i);
  }
  std::sort(sorted.begin(), sorted.end(), [&](std::size_t a, std::size_t b) {
    // Equal starts fall back to the index, so the order is fully determined. NaN never gets here,
    // which the comparison needs to be a valid ordering.
    const float ma = entries[a].bounds.min.x, mb = entries[b].bounds.min.x;
    return ma != mb ? ma < mb : a < b;
  });
  auto& found = scratch_->found;
  found.clear();
  // Always (earlier, later), so that each pair is tested exactly as the pair-all pass tests it.
  auto test = [&](std::size_t i, std::size_t j) {
    if (j < i) std::swap(i, j);
    if (!MayTouch_(*live[i], *live[j])) return;
    if (VolumesOverlap(entries[i].shape, entries[j].shape)) found.emplace_back(i, j);
  };
  auto& open = scratch_->open;  // bounds still reaching the sweep's position along x
  open.clear();
  for (std::size_t k : sorted) {
    const PhysicsBounds& b = entries[k].bounds;
    // Starts only grow from here on, so a box that ended before this one can meet no later one.
    // With x ranges 0 to 2, 1 to 3 and 2.5 to 4, the third drops the first and is tested against
    // the second alone.
    std::erase_if(open, [&](std::size_t a) { return entries[a].bounds.max.x < b.min.x; });
    for (std::size_t a : open) {
      if (!Apart(entries[a].bounds, b)) test(a, k);
    }
    open.push_back(k);
  }
  for (std::size_t u : unbounded) {
    for (std::size_t j = 0; j < live.size(); ++j) {
      // Two unbounded colliders meet once, from the lower index: for 2 and 5, u = 2 tests the pair
      // and u = 5 skips it.
      if (j == u || (!entries[j].bounds.finite && j < u)) continue;
      test(u, j);
    }
  }
  // The sweep finds pairs in x order; sorting by index restores the order PairAll_ gives.
  std::sort(found.begin(), found.end());
  for (const auto& [i, j] : found) out.emplace_back(live[i], live[j]);
}

void Physics::Step() {
  // The sweep leaves out what touches nothing: its world shape is not worth making. Either way the pairs
  // keep their order, that of colliders_.
  const bool all = contactPass_ == ContactPass::PairAll;
  auto& live = scratch_->live;
  live.clear();
  for (Collider* c : colliders_) {
    if (c->IsActiveAndEnabled() && (all || !TouchesNothing_(*c))) live.push_back(c);
  }
  auto& now = scratch_->now;
  now.clear();
  if (all) {
    PairAll_(live, now);
  } else {
    Sweep_(live, now);
  }
  auto has = [](const std::vector<Pair>& pairs, const Pair& p) {
    // Compares both pointers in order. That is enough because registering appends and erasing
    // keeps the rest in place, so a stored pair cannot come back reversed.
    return std::find(pairs.begin(), pairs.end(), p) != pairs.end();
  };
  auto& entered = scratch_->entered;
  auto& exited = scratch_->exited;
  entered.clear();
  exited.clear();
  for (const Pair& p : now) {
    if (!has(overlapping_, p)) entered.push_back(p);
  }
  for (const Pair& p : overlapping_) {
    if (!has(now, p)) exited.push_back(p);
  }
  // The old list's storage becomes the next step's scratch.
  overlapping_.swap(now);
  // Listeners may switch colliders off while we report; such pairs are then dropped unreported. The lists
  // leave the scratch while they are reported, in case a listener steps the physics again.
  std::vector<Pair> exitedNow = std::move(exited), enteredNow = std::move(entered);
  // A pair that ended because one side was switched off is in this list too, but Dispatch_ checks
  // both sides and makes no call for it.
  for (const Pair& p : exitedNow) Dispatch_(p, false);
  for (const Pair& p : enteredNow) {
    // An earlier listener may have unregistered a collider, which takes its pairs out of
    // overlapping_, so each enter is looked up again just before its call.
    if (has(overlapping_, p)) Dispatch_(p, true);
  }
  // Hands the storage back, so the next step can reuse its capacity.
  exited = std::move(exitedNow);
  entered = std::move(enteredNow);
}

namespace {

// Taken before any call: a listener may add components.
template <typename Listener>
std::vector<Listener*> ListenersOn(GameObject& object) {
  std::vector<Listener*> listeners;
  for (const auto& component : object.Components()) {
    if (auto* listener = dynamic_cast<Listener*>(component.get())) listeners.push_back(listener);
  }
  return listeners;
}

}  // namespace

void Physics::Dispatch_(const Pair& pair, bool enter) {
  // Two solid colliders touch; a trigger with anything overlaps.
  const bool trigger = pair.first->IsTrigger() || pair.second->IsTrigger();
  auto tell = [&](Collider& self, Collider& other) {
    // Checked anew for each direction, since the first side's listeners may have switched either
    // collider off.
    if (!self.IsActiveAndEnabled() || !other.IsActiveAndEnabled()) return;
    if (trigger) {
      for (auto* listener : ListenersOn<ITriggerListener>(self.GetGameObject()))
        runtime_.Guarded([&] { enter ? listener->OnTriggerEnter(other) : listener->OnTriggerExit(other); });
      return;
    }
    for (auto* listener : ListenersOn<ICollisionListener>(self.GetGameObject()))
      runtime_.Guarded([&] { enter ? listener->OnCollisionEnter(other) : listener->OnCollisionExit(other); });
  };
  tell(*pair.first, *pair.second);
  tell(*pair.second, *pair.first);
}

}  // namespace Engine

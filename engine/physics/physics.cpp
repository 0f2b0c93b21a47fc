#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"

namespace Engine {

GameObject& RaycastHit::GetGameObject() const { return collider->GetGameObject(); }

Physics::Physics(Runtime& runtime) : runtime_(runtime) {
  const int touch = LayerMask::NameToLayer("PlayerTouch");
  for (int layer = 0; layer < 32; ++layer) IgnoreLayerCollision(touch, layer);
}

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
  const Ray unit{ray.origin, ray.direction.Normalized()};
  std::optional<RaycastHit> nearest;
  for (Collider* collider : colliders_) {
    if (!collider->IsActiveAndEnabled()) continue;
    if (collider->IsTrigger() && !queriesHitTriggers_) continue;
    if (!LayerMask::Contains(layerMask, collider->GetGameObject().Layer())) continue;
    const auto distance = collider->IntersectRay(unit);
    if (!distance || *distance > maxDistance) continue;
    if (!nearest || *distance < nearest->distance) {
      nearest = RaycastHit{collider, unit.origin + unit.direction * *distance, *distance};
    }
  }
  return nearest;
}

void Physics::Step() {
  std::vector<Collider*> live;
  for (Collider* c : colliders_) {
    if (c->IsActiveAndEnabled()) live.push_back(c);
  }
  std::vector<Pair> now;
  for (std::size_t i = 0; i < live.size(); ++i) {
    for (std::size_t j = i + 1; j < live.size(); ++j) {
      Collider* a = live[i];
      Collider* b = live[j];
      if (&a->GetGameObject() == &b->GetGameObject()) continue;
      if (GetIgnoreLayerCollision(a->GetGameObject().Layer(), b->GetGameObject().Layer())) continue;
      if (a->Overlaps(*b)) now.emplace_back(a, b);
    }
  }
  auto has = [](const std::vector<Pair>& pairs, const Pair& p) {
    return std::find(pairs.begin(), pairs.end(), p) != pairs.end();
  };
  std::vector<Pair> entered, exited;
  for (const Pair& p : now) {
    if (!has(overlapping_, p)) entered.push_back(p);
  }
  for (const Pair& p : overlapping_) {
    if (!has(now, p)) exited.push_back(p);
  }
  overlapping_ = std::move(now);
  // Listeners may switch colliders off while we report; such pairs are then dropped unreported.
  for (const Pair& p : exited) Dispatch_(p, false);
  for (const Pair& p : entered) {
    if (has(overlapping_, p)) Dispatch_(p, true);
  }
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

#pragma once
// Turns the cat's head bone towards a target, seen from the body's forward direction. Only runs while
// active; the room does not tick it, so the bone keeps its animated pose.
#include "engine/core/component.h"

namespace Engine {
class Transform;
}

namespace GameLogic::PetRoomSystem {

class PetFace : public Engine::Component {
 public:
  // Head bone and body, set by the template.
  void SetParts(Engine::Transform* bone, Engine::Transform* body) {
    bone_ = bone;
    body_ = body;
  }
  void SetTargetTransform(Engine::Transform* target) { target_ = target; }
  void SetActive(bool active) { active_ = active; }
  bool IsActive() const { return active_; }
  void OnUpdate();

 private:
  Engine::Transform* bone_ = nullptr;
  Engine::Transform* body_ = nullptr;
  Engine::Transform* target_ = nullptr;
  bool useXAxis_ = true;
  bool active_ = false;
};

}  // namespace GameLogic::PetRoomSystem

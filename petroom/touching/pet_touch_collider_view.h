#pragma once
// The volume on a cat that the player's touch ray hits (a capsule on the "PlayerTouch" layer).
#include <functional>

#include "engine/core/component.h"

namespace Engine {
class Collider;
class Transform;
}  // namespace Engine

namespace GameLogic::PetRoomSystem {

class PetTouchColliderView : public Engine::Component {
 public:
  static constexpr const char* kLayerName = "PlayerTouch";

  // Editor-set: the collider and the cat's transform.
  void SetParts(Engine::Collider* collider, Engine::Transform* petViewTransform) {
    collider_ = collider;
    petViewTransform_ = petViewTransform;
  }
  Engine::Collider* GetCollider() const { return collider_; }
  Engine::Transform* GetPetViewTransform() const { return petViewTransform_; }
  void RegisterOnPlayerTouchPetEvent(std::function<void()> onTouchEvent) {
    onPlayerTouchPetEvent_ = std::move(onTouchEvent);
  }
  void InvokePlayerTouchPetEvent() { onPlayerTouchPetEvent_(); }
  void OpenCollider();
  void CloseCollider();

 private:
  Engine::Collider* collider_ = nullptr;
  Engine::Transform* petViewTransform_ = nullptr;
  std::function<void()> onPlayerTouchPetEvent_ = [] {};
};

}  // namespace GameLogic::PetRoomSystem

#pragma once
// The simple view most feature views derive from: one scene object shown, hidden and placed.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "framework/bases/views.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace GameUI {

class ObjectView : public Engine::Component, public GameFramework::ISetUp {
 public:
  virtual void SetActive(bool active);
  // Nothing to prepare here.
  void SetUp() override {}
  virtual void SetLocalPosition(Engine::Vector3 position);
  virtual void SetScale(Engine::Vector3 scale);

  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }
  // The object's own flag, whatever its parents are.
  bool IsActive() const;
  // Both keep the moved object's local position, rotation and scale.
  void AddChild(Engine::GameObject& child);
  void AddParent(Engine::Transform& parent);
  Engine::Vector3 GetWorldPosition() const;
  void SetWorldPosition(Engine::Vector3 position);
};

}  // namespace GameUI

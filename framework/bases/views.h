#pragma once
// Bases of views: components wrapping one scene object, and the variant on a screen canvas.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Engine {
class Transform;
class RectTransform;
}  // namespace Engine

namespace GameFramework {

class ISetUp {
 public:
  virtual ~ISetUp() = default;
  // One-time preparation by the view's owner (find parts, register callbacks).
  virtual void SetUp() = 0;
};

class SceneObjectViewBase : public Engine::Component, public ISetUp {
 public:
  void SetUp() override { SetUpHook_(); }
  // Switch the view's own object on or off.
  virtual void Show();
  virtual void Hide();
  // Under the parent with the local position, rotation and scale kept as they are.
  virtual void SetParentKeepLocalPosition(Engine::Transform& parent);
  virtual void AddChild(SceneObjectViewBase& child);

  // The own object's flag, whatever its parents are.
  bool IsActive() const;
  void SetParentStayWorldPosition(Engine::Transform& parent);
  void AddChild(Engine::Transform& child);

 protected:
  virtual void SetUpHook_() = 0;
};

class ScreenViewBase : public SceneObjectViewBase {
 public:
  virtual void SetAnchoredPosition(Engine::Vector2 position);
  // The view's rectangle, assigned by the template that builds it.
  void SetRectTransform(Engine::RectTransform* rectTransform) { rectTransform_ = rectTransform; }

 protected:
  Engine::RectTransform* rectTransform_ = nullptr;
};

}  // namespace GameFramework

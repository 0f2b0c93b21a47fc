/*
 * Carries out the view operations by forwarding to the view's own game object and transform, so a
 * view stores no visibility or parent of its own.
 */
#include "framework/bases/views.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/exceptions.h"

namespace GameFramework {

void SceneObjectViewBase::Show() { GetGameObject().SetActive(true); }

void SceneObjectViewBase::Hide() { GetGameObject().SetActive(false); }

void SceneObjectViewBase::SetParentKeepLocalPosition(Engine::Transform& parent) {
  GetTransform().SetParent(&parent, false);
}

// Goes through the child's virtual method, so a child that overrides how it is parented keeps its
// say; the Transform overload bypasses that.
void SceneObjectViewBase::AddChild(SceneObjectViewBase& child) {
  child.SetParentKeepLocalPosition(GetTransform());
}

bool SceneObjectViewBase::IsActive() const { return GetGameObject().ActiveSelf(); }

void SceneObjectViewBase::SetParentStayWorldPosition(Engine::Transform& parent) {
  GetTransform().SetParent(&parent, true);
}

void SceneObjectViewBase::AddChild(Engine::Transform& child) { child.SetParent(&GetTransform(), false); }

void ScreenViewBase::SetAnchoredPosition(Engine::Vector2 position) {
  // The rectangle is null until SetRectTransform runs, so positioning a view earlier throws.
  if (rectTransform_ == nullptr)
    throw NullReferenceException("Object reference not set to an instance of an object");
  rectTransform_->SetAnchoredPosition(position);
}

}  // namespace GameFramework

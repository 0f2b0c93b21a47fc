/*
 * Forwards showing, placing and parenting to the view's own game object and transform, keeping no
 * copy of their state.
 */
#include "ui/widgets/object_view.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace GameUI {

// Show and Hide go through this virtual method, so an override changes them as well.
void ObjectView::SetActive(bool active) { GetGameObject().SetActive(active); }
void ObjectView::SetLocalPosition(Engine::Vector3 position) { GetTransform().SetLocalPosition(position); }
void ObjectView::SetScale(Engine::Vector3 scale) { GetTransform().SetLocalScale(scale); }
bool ObjectView::IsActive() const { return GetGameObject().ActiveSelf(); }
void ObjectView::AddChild(Engine::GameObject& child) {
  child.GetTransform().SetParent(&GetTransform(), false);
}
void ObjectView::AddParent(Engine::Transform& parent) { GetTransform().SetParent(&parent, false); }
Engine::Vector3 ObjectView::GetWorldPosition() const { return GetTransform().Position(); }
// Measured in the world, unlike SetLocalPosition, which is relative to the parent.
void ObjectView::SetWorldPosition(Engine::Vector3 position) { GetTransform().SetPosition(position); }

}  // namespace GameUI

/*
 * Polls a pointer once per frame and sends OnClick and OffClick to the world object its ray hits.
 * The subclasses supply only the down and up edges and the screen position. clickedObject_ holds
 * the current target and is never null, because the null object stands in for it.
 */
#include "ui/world/on_click_caller.h"

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"

namespace GameUI {

void OnClickCaller::UpdateClickedObject() {
  CheckPress_();
  CheckSlide_();
  CheckRelease_();
}

bool OnClickCaller::CastRay_() {
  ray_ = camera_.ScreenPointToRay(GetPosition());
  hit_ = runtime_.GetPhysics().Raycast(ray_);
  return hit_.has_value();
}

// Dereferences hit_, so call it only after CastRay_ has returned true.
IClickable* OnClickCaller::HitClickable_() {
  IClickable* clickable = hit_->GetGameObject().GetComponent<IClickable>();
  return clickable != nullptr ? clickable : &nullClickObject_;
}

void OnClickCaller::CheckPress_() {
  if (!GetClickDown()) return;
  // Set before the ray is cast, so a press that hits nothing still counts as down.
  isPressDown_ = true;
  if (!CastRay_()) return;
  // A press on a screen element belongs to that element, not to the world behind it.
  if (runtime_.Extension<Engine::UI::EventSystem>().IsPointerOverGameObject()) return;
  clickedObject_ = HitClickable_();
  clickedObject_->OnClick();
}

void OnClickCaller::CheckSlide_() {
  if (!isPressDown_) return;
  if (CastRay_()) {
    // The target is kept, so OffClick runs again on each frame the ray rests on another hit.
    if (HitClickable_() != clickedObject_) clickedObject_->OffClick();
    return;
  }
  clickedObject_->OffClick();
  // Once the ray hits nothing the target is forgotten, and sliding back during the same press does
  // not click it again.
  clickedObject_ = &nullClickObject_;
}

void OnClickCaller::CheckRelease_() {
  if (!GetClickUp()) return;
  isPressDown_ = false;
  // Nothing is left to release here: CheckSlide_ ran earlier this frame with the press still down
  // and let go of the target.
  if (!CastRay_()) return;
  HitClickable_()->OffClick();
  clickedObject_ = &nullClickObject_;
}

bool PanelTouchCaller::GetClickDown() const {
  const Engine::Input& input = Runtime_().GetInput();
  // The count is tested first so that touch 0 is read only when it exists.
  return input.TouchCount() > 0 && input.GetTouch(0).phase == Engine::TouchPhase::Began;
}

bool PanelTouchCaller::GetClickUp() const {
  const Engine::Input& input = Runtime_().GetInput();
  return input.TouchCount() > 0 && input.GetTouch(0).phase == Engine::TouchPhase::Ended;
}

Engine::Vector3 PanelTouchCaller::GetPosition() const {
  const Engine::Input& input = Runtime_().GetInput();
  if (input.TouchCount() == 0) return {};
  const Engine::Vector2 position = input.GetTouch(0).position;
  return {position.x, position.y, 0};
}

bool MouseClickCaller::GetClickDown() const { return Runtime_().GetInput().GetMouseButtonDown(0); }

bool MouseClickCaller::GetClickUp() const { return Runtime_().GetInput().GetMouseButtonUp(0); }

Engine::Vector3 MouseClickCaller::GetPosition() const {
  const Engine::Vector3 position = Runtime_().GetInput().MousePosition();
  return {position.x, position.y, 0};
}

}  // namespace GameUI

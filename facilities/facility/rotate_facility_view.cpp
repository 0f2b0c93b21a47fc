/*
 * Turns a press on the view into PointerDown, Drag and EndDrag calls to its listeners. The pointer
 * event only starts the press; from then on Update polls the mouse and first touch each frame, so
 * the drag goes on wherever the pointer moves. Release is found by the same polling.
 */
#include "facilities/facility/rotate_facility_view.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "framework/toolkit/object_checker.h"

namespace GameLogic::FacilitySystem {

void RotateFacilityView::AddEventTriggerListener(EventTriggerType type, std::function<void()> action) {
  eventTrigger_.push_back({type, std::move(action)});
}

void RotateFacilityView::Fire_(EventTriggerType type) {
  for (const auto& entry : eventTrigger_)
    if (entry.type == type) entry.action();
}

void RotateFacilityView::OnPointerDown(const Engine::UI::PointerEventData&) {
  pressed_ = true;
  // Taken at the press, so the first Update doesn't measure movement from an earlier drag's end.
  lastMouse_ = GetRuntime().GetInput().MousePosition();
  Fire_(EventTriggerType::PointerDown);
}

void RotateFacilityView::Update() {
  if (!pressed_) return;
  const Engine::Input& input = GetRuntime().GetInput();
  // A touch that has ended or been cancelled may still be listed, so its phase is checked too.
  const bool touchHeld = input.TouchCount() > 0 && input.GetTouch(0).phase != Engine::TouchPhase::Ended &&
                         input.GetTouch(0).phase != Engine::TouchPhase::Canceled;
  if (input.GetMouseButton(0) || touchHeld) {
    const Engine::Vector3 mouse = input.MousePosition();
    const bool touchMoved = input.TouchCount() > 0 && input.GetTouch(0).phase == Engine::TouchPhase::Moved;
    if (touchMoved || mouse.x != lastMouse_.x || mouse.y != lastMouse_.y) Fire_(EventTriggerType::Drag);
    lastMouse_ = mouse;
    return;
  }
  // Cleared first, so EndDrag fires once per press.
  pressed_ = false;
  Fire_(EventTriggerType::EndDrag);
}

void RotateFacilityView::SetUpHook_() {
  GameFramework::ObjectChecker::CheckNull(rectTransform_);
  Hide();
}

Engine::ObjectTemplate RotateFacilityViewTemplate() {
  return Engine::ObjectTemplate("RotateFacilityView", [](Engine::GameObject& root) {
    root.AddComponent<RotateFacilityView>()->SetRectTransform(root.AddComponent<Engine::RectTransform>());
  });
}

}  // namespace GameLogic::FacilitySystem

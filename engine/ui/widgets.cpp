/*
 * Carries the behaviour behind the UI widgets. A canvas is registered with the runtime's event
 * system while it is enabled, and a click on a button or toggle takes effect only while that
 * widget accepts clicks.
 */
#include <algorithm>
#include <typeinfo>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphics.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectables.h"

namespace Engine::UI {

const std::string& Canvas::Name() const { return GetGameObject().Name(); }
void Canvas::SetName(std::string name) { GetGameObject().SetName(std::move(name)); }

bool HasCanvas(const GameObject& object) {
  // Canvas is final and its type information is emitted once, with its destructor in this file: the
  // address tells it apart without comparing type names.
  const std::type_info* canvas = &typeid(Canvas);
  for (const auto& c : object.Components()) {
    if (&typeid(*c) == canvas) return true;
  }
  return false;
}

Canvas::~Canvas() {
  // Covers a canvas destroyed while still registered; OnDisable nulls the pointer, so the removal
  // is not repeated here.
  if (events_ != nullptr) events_->RemoveCanvas_(*this);
}

void Canvas::OnEnable() {
  events_ = &GetRuntime().Extension<EventSystem>();
  events_->AddCanvas_(*this);
}

void Canvas::OnDisable() {
  if (events_ != nullptr) events_->RemoveCanvas_(*this);
  events_ = nullptr;
}

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

bool GateRefusesClicks(const GameObject& object) {
  for (const auto& c : object.Components()) {
    auto* gate = dynamic_cast<const IClickGate*>(c.get());
    // A disabled gate has no say. One active gate that refuses is enough, and an object without
    // gates refuses nothing.
    if (gate != nullptr && c->IsActiveAndEnabled() && !gate->AcceptsClickActions()) return true;
  }
  return false;
}

void Button::OnPointerClick(const PointerEventData&) {
  if (AcceptsClicks()) onClick_.Invoke();
}

void Button::OnPointerDown(const PointerEventData&) { pressed_ = AcceptsClicks(); }
void Button::OnPointerUp(const PointerEventData&) { pressed_ = false; }
void Button::OnPointerExit(const PointerEventData&) { pressed_ = false; }

void Toggle::SetIsOn(bool on) {
  // Setting the current value raises no event, which also ends the recursion when a listener sets
  // the same value again.
  if (isOn_ == on) return;
  // Stored before the event, so a listener reading the toggle sees the new state.
  isOn_ = on;
  onValueChanged_.Invoke(on);
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (AcceptsClicks()) SetIsOn(!isOn_);
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  // Each axis is limited on its own: {1.3, -0.2} becomes {1, 0}.
  normalizedPosition_ = {std::clamp(position.x, 0.0f, 1.0f), std::clamp(position.y, 0.0f, 1.0f)};
}

}  // namespace Engine::UI

#pragma once
// Buttons and toggles: touch-driven controls that respond only while live and interactable.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_event.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

// Whether a live gate on the object (IClickGate) refuses its control's actions.
bool GateRefusesClicks(const GameObject& object);

class Selectable : public Component {
 public:
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  // Live (object active, component enabled) and interactable: a click would be handled.
  bool AcceptsClicks() const { return IsActiveAndEnabled() && interactable_; }

 private:
  bool interactable_ = true;
};

// The tint colours of a button; the look itself belongs to whoever draws it.
struct ColorBlock {
  Color normalColor = Color::White();
  Color pressedColor = Color(0.784f, 0.784f, 0.784f, 1.0f);
};

class Button : public Selectable,
               public IPointerClickHandler,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerExitHandler {
 public:
  UiEvent<>& OnClick() { return onClick_; }
  const ColorBlock& Colors() const { return colors_; }
  void SetColors(ColorBlock colors) { colors_ = colors; }
  // Held down by a pointer that has not been released or left.
  bool IsPressed() const { return pressed_; }

  void OnPointerClick(const PointerEventData& data) override;
  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  void OnPointerExit(const PointerEventData& data) override;

 private:
  UiEvent<> onClick_;
  ColorBlock colors_;
  bool pressed_ = false;
};

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  bool IsOn() const { return isOn_; }
  // Raises the value-changed event when the value changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
  UiEvent<bool>& OnValueChanged() { return onValueChanged_; }

  // A click flips the value.
  void OnPointerClick(const PointerEventData& data) override;

 private:
  bool isOn_ = false;
  UiEvent<bool> onValueChanged_;
};

}  // namespace Engine::UI

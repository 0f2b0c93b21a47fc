#pragma once
// Pointer events the event system sends to components that implement these interfaces.
#include "engine/core/math.h"

namespace Engine::UI {

struct PointerEventData {
  Vector2 position;
  int pointerId = 0;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  // A touch or mouse button went down on the object.
  virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  // The pointer that went down on the object was released.
  virtual void OnPointerUp(const PointerEventData& data) = 0;
};

class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  // The pointer left the object.
  virtual void OnPointerExit(const PointerEventData& data) = 0;
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  // Down and up on the same object.
  virtual void OnPointerClick(const PointerEventData& data) = 0;
};

// A component beside a control that can refuse its clicks while the control itself stays interactable (a
// game button whose actions are switched off keeps its look). The event system reports such a click as
// refused, and the screen listing shows the control as not interactable.
class IClickGate {
 public:
  virtual ~IClickGate() = default;
  virtual bool AcceptsClickActions() const = 0;
};

}  // namespace Engine::UI

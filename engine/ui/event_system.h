#pragma once
// Delivers pointer input to UI objects, one per runtime (Runtime::Extension<EventSystem>()). Tests and the
// text front end click by object name or path; the click goes through the same path a touch takes:
// pointer down, pointer up, then click on the nearest click handler at or above the object. An object that
// is not active in the hierarchy gets nothing; a button that is disabled or not interactable gets the
// pointer events but ignores the click.
#include <string>

#include "engine/ui/pointer_events.h"

namespace Engine {
class GameObject;
class Runtime;
}  // namespace Engine

namespace Engine::UI {

enum class ClickResult {
  Clicked,          // a live, interactable control handled the click
  NotFound,         // no object by that name or path
  Inactive,         // the object or a parent is inactive (or destroyed)
  NotInteractable,  // the control is disabled or not interactable; its listeners did not run
  NoClickHandler,   // nothing at or above the object takes clicks
};
const char* ToString(ClickResult result);

class EventSystem {
 public:
  explicit EventSystem(Runtime& runtime) : runtime_(runtime) {}

  // What the game asks before treating a touch as a touch on the world.
  bool IsPointerOverGameObject() const { return pointerOverUi_; }
  void SetPointerOverGameObject(bool over) { pointerOverUi_ = over; }

  // Touch-like click by name or path (see Runtime::FindAny for the forms).
  ClickResult Click(const std::string& nameOrPath, PointerEventData data = {});
  ClickResult Click(GameObject& object, PointerEventData data = {});
  // Single pointer events, to the nearest handler at or above the object. False when nothing took it.
  bool PointerDown(GameObject& object, PointerEventData data = {});
  bool PointerUp(GameObject& object, PointerEventData data = {});
  bool PointerExit(GameObject& object, PointerEventData data = {});

 private:
  Runtime& runtime_;
  bool pointerOverUi_ = false;
};

}  // namespace Engine::UI

#pragma once
// Delivers pointer input to UI objects, one per runtime (Runtime::Extension<EventSystem>()). Tests and the
// text front end click by object name or path; the click goes through the same path a touch takes:
// pointer down, pointer up, then click on the nearest click handler at or above the object. An object that
// is not active in the hierarchy gets nothing; a button that is disabled or not interactable gets the
// pointer events but ignores the click. Like a touch at the object's centre, the click goes to a raycast
// target drawn above that covers the point (see hit_test.h) instead: a button there is pressed, a plain
// blocker swallows it.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/pointer_events.h"

namespace Engine {
class Runtime;
}  // namespace Engine

namespace Engine::UI {

class Canvas;

enum class ClickResult {
  Clicked,          // a live, interactable control handled the click
  NotFound,         // no object by that name or path
  Inactive,         // the object or a parent is inactive (or destroyed)
  NotInteractable,  // the control is disabled, not interactable, or a gate beside it refuses its actions
  NoClickHandler,   // nothing at or above the object takes clicks
  Covered,          // a target drawn above took the click
  Ambiguous,        // a name several shown objects have that a touch reaches
};
const char* ToString(ClickResult result);

struct ClickReport {
  ClickResult result = ClickResult::NotFound;
  std::string coveredBy;             // Covered: the path of the target that took the click
  std::vector<std::string> matches;  // Ambiguous: the paths of the reached objects of that name
};

class EventSystem {
 public:
  explicit EventSystem(Runtime& runtime) : runtime_(runtime) {}

  // What the game asks before treating a touch as a touch on the world.
  bool IsPointerOverGameObject() const { return pointerOverUi_; }
  void SetPointerOverGameObject(bool over) { pointerOverUi_ = over; }

  // Touch-like click by name or path (see Runtime::FindAny for the forms). When several shown objects
  // match, the click goes to the one a touch at its point reaches, if only one is reached.
  ClickResult Click(const std::string& nameOrPath, PointerEventData data = {});
  ClickResult Click(GameObject& object, PointerEventData data = {});
  ClickReport ClickReported(const std::string& nameOrPath, PointerEventData data = {});
  ClickReport ClickReported(GameObject& object, PointerEventData data = {});
  // A touch on the screen: it goes down on the topmost raycast target at the point, and its end releases
  // and clicks that same object. The pointer is over the UI while such a touch is held. Returns the target,
  // or nullptr when the touch is on the world.
  GameObject* BeginTouch(Vector2 point);
  void EndTouch();
  // Single pointer events, to the nearest handler at or above the object. False when nothing took it.
  bool PointerDown(GameObject& object, PointerEventData data = {});
  bool PointerUp(GameObject& object, PointerEventData data = {});
  bool PointerExit(GameObject& object, PointerEventData data = {});

  // The live canvases, in no particular order (CanvasesInDrawOrder orders them).
  const std::vector<Canvas*>& LiveCanvases() const { return canvases_; }

 private:
  friend class Canvas;
  ClickResult Deliver_(GameObject& object, PointerEventData data);
  void AddCanvas_(Canvas& canvas);
  void RemoveCanvas_(Canvas& canvas);

  Runtime& runtime_;
  bool pointerOverUi_ = false;
  ObjectRef touched_;
  PointerEventData touch_;
  std::vector<Canvas*> canvases_;
};

}  // namespace Engine::UI

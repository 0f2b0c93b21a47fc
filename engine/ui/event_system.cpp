/*
 * Plays clicks and touches on UI objects by calling their handlers in the order of a press: down,
 * up, click. A click by name settles on one of the matches, then looks for an object covering it,
 * and the press goes to the cover if there is one. A touch starts from a point instead, remembers
 * what it hit, and delivers up and click when it ends. Down, up and click each search for handlers
 * separately, climbing from the object through its parents, so different objects can answer one
 * press.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/selectables.h"

namespace Engine::UI {
namespace {

// The live handlers of type H on the nearest object at or above `from` that has any.
template <class H>
std::vector<H*> NearestHandlers(GameObject& from) {
  for (GameObject* o = &from; o != nullptr; o = o->Parent()) {
    std::vector<H*> found;
    for (const auto& c : o->Components()) {
      // A disabled handler is passed over, so an object with only disabled ones lets the event
      // climb to its parent.
      if (!c->IsActiveAndEnabled()) continue;
      if (auto* h = dynamic_cast<H*>(c.get())) found.push_back(h);
    }
    if (!found.empty()) return found;
  }
  return {};
}

// The handlers are gathered before the first call, so one that disables a sibling does not keep
// that sibling from being called. True says that a handler was found, not that it succeeded.
template <class H, class Call>
bool Send(Runtime& runtime, GameObject& object, Call call) {
  if (object.IsDestroyed() || !object.ActiveInHierarchy()) return false;
  auto handlers = NearestHandlers<H>(object);
  for (H* h : handlers) runtime.Guarded([&] { call(*h); });
  return !handlers.empty();
}

// Click handlers include disabled controls, so that a refused click can be told from a missing one. A
// click is accepted when some live, interactable handler takes it and no gate beside them refuses it.
std::vector<IPointerClickHandler*> NearestClickHandlers(GameObject& from, bool& anyAccepting) {
  anyAccepting = false;
  for (GameObject* o = &from; o != nullptr; o = o->Parent()) {
    std::vector<IPointerClickHandler*> found;
    for (const auto& c : o->Components()) {
      auto* h = dynamic_cast<IPointerClickHandler*>(c.get());
      if (h == nullptr) continue;
      auto* selectable = dynamic_cast<Selectable*>(c.get());
      bool accepting = selectable != nullptr ? selectable->AcceptsClicks() : c->IsActiveAndEnabled();
      // A disabled plain handler is left out, but a control that refuses clicks stays and ends the
      // climb: a click on a disabled button inside a clickable panel finds the button, not the
      // panel.
      if (selectable == nullptr && !accepting) continue;
      anyAccepting = anyAccepting || accepting;
      found.push_back(h);
    }
    if (!found.empty()) {
      anyAccepting = anyAccepting && !GateRefusesClicks(*o);
      return found;
    }
  }
  return {};
}

}  // namespace

const char* ToString(ClickResult result) {
  switch (result) {
    case ClickResult::Clicked:
      return "clicked";
    case ClickResult::NotFound:
      return "not found";
    case ClickResult::Inactive:
      return "inactive";
    case ClickResult::NotInteractable:
      return "not interactable";
    case ClickResult::NoClickHandler:
      return "nothing to click";
    case ClickResult::Covered:
      return "blocked";
    case ClickResult::Ambiguous:
      return "several match";
  }
  return "?";
}

ClickResult EventSystem::Click(const std::string& nameOrPath, PointerEventData data) {
  return ClickReported(nameOrPath, data).result;
}

ClickResult EventSystem::Click(GameObject& object, PointerEventData data) {
  return ClickReported(object, data).result;
}

ClickReport EventSystem::ClickReported(const std::string& nameOrPath, PointerEventData data) {
  const std::vector<GameObject*> all = runtime_.FindAllAny(nameOrPath);
  if (all.empty()) return {};
  std::vector<GameObject*> live;
  for (GameObject* o : all) {
    if (!o->IsDestroyed() && o->ActiveInHierarchy()) live.push_back(o);
  }
  // With no live match the first one is still passed on, so the report says inactive.
  if (live.size() <= 1) return ClickReported(live.empty() ? *all.front() : *live.front(), data);
  // Several are live: of those drawn, the one a touch at its point would reach, when only one is reached.
  std::vector<GameObject*> drawn;
  std::vector<GameObject*> reached;
  for (GameObject* o : live) {
    if (!IsDrawn(runtime_, *o)) continue;
    drawn.push_back(o);
    if (CoverOf(runtime_, *o) == nullptr) reached.push_back(o);
  }
  // Of three live matches, with two drawn and one of those covered, the single reachable one is
  // clicked.
  if (reached.size() == 1) return ClickReported(*reached.front(), data);
  // None can be reached, so the first drawn match is tried, and its report then names what covers
  // it.
  if (reached.empty()) return ClickReported(drawn.empty() ? *live.front() : *drawn.front(), data);
  ClickReport report;
  report.result = ClickResult::Ambiguous;
  for (GameObject* o : reached) report.matches.push_back(o->Path());
  return report;
}

ClickReport EventSystem::ClickReported(GameObject& object, PointerEventData data) {
  ClickReport report;
  if (object.IsDestroyed() || !object.ActiveInHierarchy()) {
    report.result = ClickResult::Inactive;
    return report;
  }
  data.position = RectOnScreen(object).center;
  if (GameObject* cover = CoverOf(runtime_, object)) {
    // The path is read before delivery, as the cover's own handlers may destroy it. The cover gets
    // the press a finger would give it, and the result stays Covered whatever came of that press.
    report.coveredBy = cover->Path();
    Deliver_(*cover, data);
    report.result = ClickResult::Covered;
    return report;
  }
  report.result = Deliver_(object, data);
  return report;
}

GameObject* EventSystem::BeginTouch(Vector2 point) {
  // A touch still held is released first, so its up and click come before the new down.
  EndTouch();
  touch_ = PointerEventData{point, 0};
  GameObject* hit = HitAt(runtime_, point);
  pointerOverUi_ = hit != nullptr;
  if (hit == nullptr) return nullptr;
  touched_ = ObjectRef(*hit);
  PointerDown(*hit, touch_);
  return hit;
}

void EventSystem::EndTouch() {
  ObjectRef ref = touched_;
  // Forgotten before any handler runs, so a handler that itself ends or begins a touch cannot
  // release this one a second time.
  touched_ = ObjectRef();
  GameObject* hit = ref.Get();
  if (hit == nullptr) return;
  pointerOverUi_ = false;
  PointerUp(*hit, touch_);
  // An up handler may have closed the target: a touch released on nothing clicks nothing.
  if (ref.Get() == nullptr || !hit->ActiveInHierarchy()) return;
  bool accepting = false;
  for (auto* h : NearestClickHandlers(*hit, accepting)) runtime_.Guarded([&] { h->OnPointerClick(touch_); });
}

ClickResult EventSystem::Deliver_(GameObject& object, PointerEventData data) {
  ObjectRef ref(object);
  PointerDown(object, data);
  // A down handler may have destroyed or hidden the target. ref is asked first, because object
  // must not be read once it is gone; the same holds after the up.
  if (ref.Get() == nullptr || !object.ActiveInHierarchy()) return ClickResult::Inactive;
  PointerUp(object, data);
  if (ref.Get() == nullptr || !object.ActiveInHierarchy()) return ClickResult::Inactive;
  bool accepting = false;
  auto handlers = NearestClickHandlers(object, accepting);
  if (handlers.empty()) return ClickResult::NoClickHandler;
  // The handlers are called even when none accepts. accepting was worked out beforehand, so a
  // button that disables itself in its own click still counts as clicked.
  for (auto* h : handlers) runtime_.Guarded([&] { h->OnPointerClick(data); });
  return accepting ? ClickResult::Clicked : ClickResult::NotInteractable;
}

void EventSystem::AddCanvas_(Canvas& canvas) {
  // A canvas registered twice is kept once.
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void EventSystem::RemoveCanvas_(Canvas& canvas) { std::erase(canvases_, &canvas); }

bool EventSystem::PointerDown(GameObject& object, PointerEventData data) {
  return Send<IPointerDownHandler>(runtime_, object, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

bool EventSystem::PointerUp(GameObject& object, PointerEventData data) {
  return Send<IPointerUpHandler>(runtime_, object, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
}

bool EventSystem::PointerExit(GameObject& object, PointerEventData data) {
  return Send<IPointerExitHandler>(runtime_, object, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
}

}  // namespace Engine::UI

#include "engine/ui/hit_test.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/device/device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "engine/ui/selectables.h"
#include "engine/ui/visible_screen.h"

namespace Engine::UI {
namespace {

bool HasCanvasAbove(const GameObject& o) {
  for (const GameObject* p = o.Parent(); p != nullptr; p = p->Parent()) {
    if (HasCanvas(*p)) return true;
  }
  return false;
}

ScreenRect ScreenOf(const GameObject& o) {
  const Device& device = o.GetRuntime().GetDevice();
  const Vector2 size(static_cast<float>(device.ScreenWidth()), static_cast<float>(device.ScreenHeight()));
  return {{size.x / 2, size.y / 2}, size};
}

// The object's rectangle laid out in its parent's: see RectTransform. Without a rect transform it is the
// parent's centre with no area.
ScreenRect LaidOut(const GameObject& o, const ScreenRect& parent) {
  const RectTransform* own = o.GetRectTransform();
  if (own == nullptr) return {parent.center, {}};
  const Vector2 min = own->AnchorMin();
  const Vector2 max = own->AnchorMax();
  const Vector2 corner(parent.center.x - parent.size.x / 2, parent.center.y - parent.size.y / 2);
  ScreenRect rect;
  rect.size = Vector2(parent.size.x * (max.x - min.x) + own->SizeDelta().x,
                      parent.size.y * (max.y - min.y) + own->SizeDelta().y);
  rect.center = Vector2(corner.x + parent.size.x * (min.x + max.x) / 2 + own->AnchoredPosition().x,
                        corner.y + parent.size.y * (min.y + max.y) / 2 + own->AnchoredPosition().y);
  return rect;
}

// A drawn object with its rectangle on the screen, laid out from its parent's on the way down.
struct DrawnRect {
  GameObject* object;
  ScreenRect rect;
};

// Every live object of the canvas, bottom to top (a parent before its children, siblings in order), each
// rectangle laid out from its parent's with RectOnScreen's arithmetic, so both give the same rectangle.
void CollectDrawnRects(GameObject& o, bool isCanvasRoot, const ScreenRect& parent,
                       std::vector<DrawnRect>& out) {
  if (o.IsDestroyed() || !o.ActiveSelf()) return;
  if (!isCanvasRoot && HasCanvas(o)) return;  // drawn with its own canvas
  const DrawnRect d{&o, isCanvasRoot ? parent : LaidOut(o, parent)};
  out.push_back(d);
  // By index: a copy of the child list per object would allocate all through the canvas tree.
  for (int i = 0; i < o.ChildCount(); ++i) CollectDrawnRects(o.GetChild(i), false, d.rect, out);
}

std::vector<DrawnRect> DrawnBottomToTop(Runtime& runtime) {
  std::vector<DrawnRect> drawn;
  for (Canvas* canvas : CanvasesInDrawOrder(runtime)) {
    GameObject& root = canvas->GetGameObject();
    CollectDrawnRects(root, true, RectOnScreen(root), drawn);
  }
  return drawn;
}

bool IsRaycastTarget(const GameObject& o) {
  for (const auto& c : o.Components()) {
    if (!c->IsActiveAndEnabled()) continue;
    if (auto* graphic = dynamic_cast<const Graphic*>(c.get());
        graphic != nullptr && graphic->RaycastTarget()) {
      return true;
    }
    if (dynamic_cast<const Selectable*>(c.get()) != nullptr) return true;
  }
  return false;
}

bool IsAtOrBelow(const GameObject* o, const GameObject& ancestor) {
  for (; o != nullptr; o = o->Parent()) {
    if (o == &ancestor) return true;
  }
  return false;
}

// The topmost target above drawn[index] that holds its centre, unless that is the object itself or one of
// its children.
GameObject* CoverAbove(const std::vector<DrawnRect>& drawn, std::size_t index) {
  const GameObject& object = *drawn[index].object;
  const Vector2 point = drawn[index].rect.center;
  for (std::size_t i = drawn.size(); i-- > index + 1;) {
    if (!drawn[i].rect.Contains(point) || !IsRaycastTarget(*drawn[i].object)) continue;
    return IsAtOrBelow(drawn[i].object, object) ? nullptr : drawn[i].object;
  }
  return nullptr;
}

GameObject* TopTargetIn(GameObject& o, bool isCanvasRoot, const ScreenRect& parent, Vector2 point);

// The topmost raycast target holding the point among the children of `o` from index `from` on (and
// their subtrees), laid out in `rect`, the rectangle of `o`.
GameObject* TopTargetAmongChildren(GameObject& o, const ScreenRect& rect, int from, Vector2 point) {
  for (int i = o.ChildCount(); i-- > from;) {
    if (GameObject* hit = TopTargetIn(o.GetChild(i), false, rect, point)) return hit;
  }
  return nullptr;
}

// The topmost raycast target holding the point in the subtree of `o`, as CollectDrawnRects lays it out
// and orders it: a child is drawn over its parent, a later sibling over an earlier one.
GameObject* TopTargetIn(GameObject& o, bool isCanvasRoot, const ScreenRect& parent, Vector2 point) {
  if (o.IsDestroyed() || !o.ActiveSelf()) return nullptr;
  if (!isCanvasRoot && HasCanvas(o)) return nullptr;  // drawn with its own canvas
  const ScreenRect rect = isCanvasRoot ? parent : LaidOut(o, parent);
  if (GameObject* hit = TopTargetAmongChildren(o, rect, 0, point)) return hit;
  return rect.Contains(point) && IsRaycastTarget(o) ? &o : nullptr;
}

}  // namespace

bool ScreenRect::Contains(Vector2 point) const {
  if (!(size.x > 0.0f && size.y > 0.0f)) return false;
  return std::fabs(point.x - center.x) <= size.x / 2 && std::fabs(point.y - center.y) <= size.y / 2;
}

ScreenRect RectOnScreen(const GameObject& object) {
  const GameObject* parent = object.Parent();
  if (HasCanvas(object) && !HasCanvasAbove(object)) return ScreenOf(object);
  if (parent == nullptr) {
    // Outside any canvas: laid out on a point at the screen's origin.
    return LaidOut(object, ScreenRect{});
  }
  return LaidOut(object, RectOnScreen(*parent));
}

Vector2 ScreenPointToLocalPointInRectangle(const GameObject& object, Vector2 screenPoint) {
  const ScreenRect rect = RectOnScreen(object);
  return Vector2(screenPoint.x - rect.center.x, screenPoint.y - rect.center.y);
}

GameObject* HitAt(Runtime& runtime, Vector2 point) {
  std::vector<DrawnRect> drawn = DrawnBottomToTop(runtime);
  for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
    if (it->rect.Contains(point) && IsRaycastTarget(*it->object)) return it->object;
  }
  return nullptr;
}

GameObject* CoverOf(Runtime& runtime, GameObject& object) {
  // The object is drawn with the nearest canvas at or above it, if at all: only what draws from that
  // canvas on can cover it, so the canvases drawn before it are left out.
  GameObject* owner = &object;
  while (owner != nullptr && !HasCanvas(*owner)) owner = owner->Parent();
  if (owner == nullptr) return nullptr;
  const std::vector<Canvas*> canvases = CanvasesInDrawOrder(runtime);
  const auto first = std::find_if(canvases.begin(), canvases.end(),
                                  [&](const Canvas* c) { return &c->GetGameObject() == owner; });
  if (first == canvases.end()) return nullptr;
  // The branch from the canvas down to the object, laid out on the way: the object is drawn only when
  // all of it is live.
  std::vector<GameObject*> branch;
  for (GameObject* o = &object; o != owner; o = o->Parent()) branch.push_back(o);
  branch.push_back(owner);
  std::reverse(branch.begin(), branch.end());
  std::vector<ScreenRect> rects;
  rects.reserve(branch.size());
  for (GameObject* o : branch) {
    if (o->IsDestroyed() || !o->ActiveSelf()) return nullptr;
    rects.push_back(o == owner ? RectOnScreen(*o) : LaidOut(*o, rects.back()));
  }
  const Vector2 point = rects.back().center;
  // Topmost first, and only what is drawn after the object: the later canvases, last first...
  for (auto it = canvases.end(); --it != first;) {
    GameObject& root = (*it)->GetGameObject();
    if (GameObject* hit = TopTargetIn(root, true, RectOnScreen(root), point)) return hit;
  }
  // ...then on its own canvas the later siblings of each object of the branch, from the canvas down...
  for (std::size_t i = 0; i + 1 < branch.size(); ++i) {
    const int after = branch[i + 1]->GetSiblingIndex() + 1;
    if (GameObject* hit = TopTargetAmongChildren(*branch[i], rects[i], after, point)) return hit;
  }
  // ...and last its own children, which a touch there reaches instead of it: those cover nothing.
  return nullptr;
}

bool IsDrawn(Runtime& runtime, const GameObject& object) {
  for (const DrawnRect& d : DrawnBottomToTop(runtime)) {
    if (d.object == &object) return true;
  }
  return false;
}

Image* MakeCover(GameObject& object) {
  RectTransform* rect = object.GetRectTransform();
  if (rect == nullptr) rect = object.AddComponent<RectTransform>();
  rect->StretchToParent();
  auto* image = object.AddComponent<Image>();
  image->SetRaycastTarget(true);
  return image;
}

std::map<std::string, std::string> CoveredControls(Runtime& runtime) {
  const std::vector<DrawnRect> drawn = DrawnBottomToTop(runtime);
  std::map<std::string, std::string> covered;
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const GameObject& o = *drawn[i].object;
    bool control = false;
    for (const auto& c : o.Components()) {
      control = control || (c->IsActiveAndEnabled() && dynamic_cast<const Selectable*>(c.get()) != nullptr);
    }
    if (!control) continue;
    if (const GameObject* cover = CoverAbove(drawn, i)) covered.emplace(o.Path(), cover->Path());
  }
  return covered;
}

}  // namespace Engine::UI

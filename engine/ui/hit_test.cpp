#include "engine/ui/hit_test.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "engine/ui/selectables.h"
#include "engine/ui/visible_screen.h"

namespace Engine::UI {
namespace {

// Every live object of the canvases, bottom to top: a parent before its children, siblings in order.
void CollectDrawn(GameObject& o, bool isCanvasRoot, std::vector<GameObject*>& out) {
  if (o.IsDestroyed() || !o.ActiveSelf()) return;
  if (!isCanvasRoot && o.GetComponent<Canvas>() != nullptr) return;  // drawn with its own canvas
  out.push_back(&o);
  // By index: a copy of the child list per object would allocate all through the canvas tree.
  for (int i = 0; i < o.ChildCount(); ++i) CollectDrawn(o.GetChild(i), false, out);
}

std::vector<GameObject*> DrawnBottomToTop(Runtime& runtime) {
  std::vector<GameObject*> drawn;
  for (Canvas* canvas : CanvasesInDrawOrder(runtime)) CollectDrawn(canvas->GetGameObject(), true, drawn);
  return drawn;
}

// A drawn object with its rectangle on the screen summed on the way down: RectOnScreen's up to the order of
// the additions; reach (the summed offsets' size) bounds that rounding.
struct DrawnRect {
  GameObject* object;
  ScreenRect rect;
  float reach;
};

// CollectDrawn's walk, each object's centre summed from its parent's (a canvas root's is zero) instead of
// climbing to the canvas again for every object.
void CollectDrawnRects(GameObject& o, bool isCanvasRoot, const DrawnRect& parent,
                       std::vector<DrawnRect>& out) {
  if (o.IsDestroyed() || !o.ActiveSelf()) return;
  if (!isCanvasRoot && o.GetComponent<Canvas>() != nullptr) return;  // drawn with its own canvas
  DrawnRect d{&o, {}, 0.0f};
  const RectTransform* own = o.GetRectTransform();
  if (own != nullptr) d.rect.size = own->SizeDelta();
  if (!isCanvasRoot) {
    d.rect.center = parent.rect.center;
    d.reach = parent.reach;
    if (own != nullptr) {
      const Vector2 offset = own->AnchoredPosition();
      d.rect.center = d.rect.center + offset;
      d.reach += std::fabs(offset.x) + std::fabs(offset.y);
    }
  }
  out.push_back(d);
  for (int i = 0; i < o.ChildCount(); ++i) CollectDrawnRects(o.GetChild(i), false, d, out);
}

// Whether the point may be inside: the rectangle widened by more than the rounding of its summed centre.
bool MayContain(const DrawnRect& d, Vector2 point) {
  const ScreenRect& r = d.rect;
  if (!(r.size.x > 0.0f && r.size.y > 0.0f)) return false;
  const float slack = 1e-3f + 1e-4f * (d.reach + std::fabs(point.x) + std::fabs(point.y));
  return std::fabs(point.x - r.center.x) <= r.size.x / 2 + slack &&
         std::fabs(point.y - r.center.y) <= r.size.y / 2 + slack;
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

bool Hits(const GameObject& o, Vector2 point) {
  return IsRaycastTarget(o) && RectOnScreen(o).Contains(point);
}

bool IsAtOrBelow(const GameObject* o, const GameObject& ancestor) {
  for (; o != nullptr; o = o->Parent()) {
    if (o == &ancestor) return true;
  }
  return false;
}

}  // namespace

bool ScreenRect::Contains(Vector2 point) const {
  if (!(size.x > 0.0f && size.y > 0.0f)) return false;
  return std::fabs(point.x - center.x) <= size.x / 2 && std::fabs(point.y - center.y) <= size.y / 2;
}

ScreenRect RectOnScreen(const GameObject& object) {
  ScreenRect rect;
  if (const RectTransform* own = object.GetRectTransform()) rect.size = own->SizeDelta();
  for (const GameObject* o = &object; o != nullptr && o->GetComponent<Canvas>() == nullptr; o = o->Parent()) {
    if (const RectTransform* r = o->GetRectTransform()) rect.center = rect.center + r->AnchoredPosition();
  }
  return rect;
}

GameObject* HitAt(Runtime& runtime, Vector2 point) {
  std::vector<GameObject*> drawn = DrawnBottomToTop(runtime);
  for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
    if (Hits(**it, point)) return *it;
  }
  return nullptr;
}

GameObject* CoverOf(Runtime& runtime, GameObject& object) {
  std::vector<DrawnRect> drawn;
  for (Canvas* canvas : CanvasesInDrawOrder(runtime)) {
    CollectDrawnRects(canvas->GetGameObject(), true, DrawnRect{nullptr, {}, 0.0f}, drawn);
  }
  auto own =
      std::find_if(drawn.begin(), drawn.end(), [&](const DrawnRect& d) { return d.object == &object; });
  if (own == drawn.end()) return nullptr;
  const Vector2 point = RectOnScreen(object).center;
  for (auto it = drawn.rbegin(); it != drawn.rend() && it->object != &object; ++it) {
    // The summed rectangle rules out nearly every object; the few left get the exact test.
    if (!MayContain(*it, point) || !Hits(*it->object, point)) continue;
    return IsAtOrBelow(it->object, object) ? nullptr : it->object;
  }
  return nullptr;
}

}  // namespace Engine::UI

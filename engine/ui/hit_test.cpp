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
  std::vector<GameObject*> drawn = DrawnBottomToTop(runtime);
  if (std::find(drawn.begin(), drawn.end(), &object) == drawn.end()) return nullptr;
  Vector2 point = RectOnScreen(object).center;
  for (auto it = drawn.rbegin(); it != drawn.rend() && *it != &object; ++it) {
    if (!Hits(**it, point)) continue;
    return IsAtOrBelow(*it, object) ? nullptr : *it;
  }
  return nullptr;
}

}  // namespace Engine::UI

#include "engine/ui/visible_screen.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphics.h"
#include "engine/ui/selectables.h"

namespace Engine::UI {
namespace {

// Where a live canvas stands in the hierarchy walk (the scene, then the sibling index of each object from
// the root down), or nothing when the walk does not reach it: an object on the way switched off or
// destroyed, outside the loaded scenes, or the canvas not its object's first.
std::optional<std::vector<int>> WalkPlace(Runtime& runtime, Canvas& canvas) {
  if (!canvas.IsActiveAndEnabled()) return std::nullopt;
  GameObject& object = canvas.GetGameObject();
  if (object.GetComponent<Canvas>() != &canvas) return std::nullopt;
  std::vector<int> place;
  const GameObject* o = &object;
  for (; o != nullptr; o = o->Parent()) {
    if (o->IsDestroyed() || !o->ActiveSelf()) return std::nullopt;
    place.push_back(o->GetSiblingIndex());
    if (o->Parent() == nullptr) break;
  }
  const std::vector<Scene*> scenes = runtime.GetSceneManager().GetLoadedScenes();
  const auto scene = std::find(scenes.begin(), scenes.end(), o->GetScene());
  if (scene == scenes.end()) return std::nullopt;
  place.push_back(static_cast<int>(scene - scenes.begin()));
  std::reverse(place.begin(), place.end());
  return place;
}

void CollectElements(GameObject& o, bool isCanvasRoot, std::vector<VisibleElement>& out) {
  if (o.IsDestroyed() || !o.ActiveSelf()) return;
  if (!isCanvasRoot && HasCanvas(o)) return;  // listed with its own canvas
  for (const auto& c : o.Components()) {
    if (!c->IsActiveAndEnabled()) continue;
    VisibleElement e;
    e.name = o.Name();
    e.path = o.Path();
    if (auto* text = dynamic_cast<Text*>(c.get())) {
      e.kind = VisibleKind::Text;
      e.text = text->GetText();
    } else if (auto* image = dynamic_cast<Image*>(c.get())) {
      e.kind = VisibleKind::Image;
      e.text = image->GetSprite().Name();
    } else if (auto* button = dynamic_cast<Button*>(c.get())) {
      e.kind = VisibleKind::Button;
      e.interactable = button->IsInteractable() && !GateRefusesClicks(o);
    } else if (auto* toggle = dynamic_cast<Toggle*>(c.get())) {
      e.kind = VisibleKind::Toggle;
      e.interactable = toggle->IsInteractable() && !GateRefusesClicks(o);
      e.isOn = toggle->IsOn();
    } else if (auto* number = dynamic_cast<IShownNumber*>(c.get())) {
      e.kind = VisibleKind::Number;
      e.text = std::to_string(number->ShownNumber());
    } else {
      continue;
    }
    out.push_back(std::move(e));
  }
  for (int i = 0; i < o.ChildCount(); ++i) CollectElements(o.GetChild(i), false, out);
}

}  // namespace

std::vector<Canvas*> CanvasesInDrawOrder(Runtime& runtime) {
  // The registered canvases in the walk's order: an object before its children, siblings in order.
  std::vector<std::pair<std::vector<int>, Canvas*>> placed;
  for (Canvas* canvas : runtime.Extension<EventSystem>().LiveCanvases()) {
    if (auto place = WalkPlace(runtime, *canvas)) placed.emplace_back(std::move(*place), canvas);
  }
  std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Canvas*> canvases;
  canvases.reserve(placed.size());
  for (const auto& p : placed) canvases.push_back(p.second);
  // Overlay canvases (and camera-mode ones without a camera, which draw as overlays) come after everything
  // the cameras render.
  auto overlay = [](const Canvas* c) {
    return c->GetRenderMode() == RenderMode::ScreenSpaceOverlay || c->GetWorldCamera() == nullptr;
  };
  std::stable_sort(canvases.begin(), canvases.end(), [&](const Canvas* a, const Canvas* b) {
    if (overlay(a) != overlay(b)) return !overlay(a);
    return a->SortingOrder() < b->SortingOrder();
  });
  return canvases;
}

std::vector<VisibleCanvas> ListVisible(Runtime& runtime) {
  std::vector<VisibleCanvas> out;
  for (Canvas* canvas : CanvasesInDrawOrder(runtime)) {
    VisibleCanvas v;
    v.name = canvas->Name();
    v.path = canvas->GetGameObject().Path();
    v.sortingOrder = canvas->SortingOrder();
    CollectElements(canvas->GetGameObject(), true, v.elements);
    out.push_back(std::move(v));
  }
  return out;
}

std::vector<std::string> VisibleTexts(Runtime& runtime) {
  std::vector<std::string> texts;
  for (const auto& canvas : ListVisible(runtime)) {
    for (const auto& e : canvas.elements) {
      if (e.kind == VisibleKind::Text) texts.push_back(e.text);
    }
  }
  return texts;
}

}  // namespace Engine::UI

#include "engine/ui/visible_screen.h"

#include <algorithm>
#include <string>

#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "engine/ui/selectables.h"

namespace Engine::UI {
namespace {

void CollectCanvases(GameObject& o, std::vector<Canvas*>& out) {
  if (o.IsDestroyed() || !o.ActiveSelf()) return;
  if (auto* canvas = o.GetComponent<Canvas>(); canvas != nullptr && canvas->IsActiveAndEnabled()) {
    out.push_back(canvas);
  }
  // By index: a copy of the child list per object would allocate all through the canvas tree.
  for (int i = 0; i < o.ChildCount(); ++i) CollectCanvases(o.GetChild(i), out);
}

void CollectElements(GameObject& o, bool isCanvasRoot, std::vector<VisibleElement>& out) {
  if (o.IsDestroyed() || !o.ActiveSelf()) return;
  if (!isCanvasRoot && o.GetComponent<Canvas>() != nullptr) return;  // listed with its own canvas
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
  std::vector<Canvas*> canvases;
  for (Scene* scene : runtime.GetSceneManager().GetLoadedScenes()) {
    for (GameObject* root : scene->GetRootGameObjects()) CollectCanvases(*root, canvases);
  }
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

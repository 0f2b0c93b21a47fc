/*
 * Adopts the named root views into this canvas and sets them up.
 */
#include "ui/placeholder_canvas_builder.h"

#include "engine/core/runtime.h"
#include "framework/bases/views.h"

namespace GameUI {

void PlaceholderCanvasBuilder::Start() {
  for (const auto& name : viewNames_) {
    Engine::GameObject* view = GetRuntime().FindAny("/" + name);
    // A missing name is skipped, and so is this object, which cannot become its own child.
    if (view == nullptr || view == &GetGameObject()) continue;
    view->SetParent(&GetGameObject(), false);
    for (const auto& component : view->Components()) {
      if (auto* setUp = dynamic_cast<GameFramework::ISetUp*>(component.get())) setUp->SetUp();
    }
  }
}

}  // namespace GameUI

/*
 * Builds the feed room's two fixed pictures from object templates, whose callbacks add the view
 * and its RectTransform to a new object. FruteroUIView also gets its image there through SetParts.
 * That has to happen before SetUpHook_ runs, because the hook checks the pointer and then uses it.
 */
#include "slotgame/views/feed_room_panel_views.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/toolkit/object_checker.h"

namespace GameLogic::LittlePirrinGame {

void FruteroUIView::SetUpHook_() {
  GameFramework::ObjectChecker::CheckNull(backgroundImage_);
  backgroundImage_->SetRaycastTarget(false);
}

Engine::ObjectTemplate FruteroUIViewTemplate() {
  return Engine::ObjectTemplate("FruteroUIView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<FruteroUIView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    view->SetParts(object.AddComponent<Engine::UI::Image>());
  });
}

Engine::ObjectTemplate LevelUpCardViewTemplate() {
  return Engine::ObjectTemplate("LevelUpCardView", [](Engine::GameObject& object) {
    object.AddComponent<LevelUpCardView>()->SetRectTransform(object.AddComponent<Engine::RectTransform>());
  });
}

}  // namespace GameLogic::LittlePirrinGame

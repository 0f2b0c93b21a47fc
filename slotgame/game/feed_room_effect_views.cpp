/*
 * Builds and sets up the feed room's heart effect and its touch-blocking layer. Each template
 * creates the object, adds its view and passes in the part that the view's SetUpHook_ later
 * checks, so building has to come before set-up.
 */
#include "slotgame/game/feed_room_effect_views.h"

#include "engine/animation/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/hit_test.h"
#include "framework/toolkit/object_checker.h"
#include "framework/toolkit/scene_components.h"

namespace GameLogic::LittlePirrinGame {

using GameFramework::ObjectChecker;

void LittlePirrinCatHeartEffectView::SetUpHook_() {
  ObjectChecker::CheckNull(catHeartEffect_);
  catHeartEffect_->SetUp();
}

void LittlePirrinCatHeartEffectView::PlayEffect() {
  // Repeats the check from SetUpHook_, so a call made without set-up is also tested before the
  // pointer is used.
  ObjectChecker::CheckNull(catHeartEffect_);
  catHeartEffect_->Play();
}

Engine::ObjectTemplate LittlePirrinCatHeartEffectViewTemplate() {
  return Engine::ObjectTemplate("LittlePirrinCatHeartEffectView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<LittlePirrinCatHeartEffectView>();
    Engine::GameObject& effect = object.CreateChild("catHeartEffect_");
    effect.AddComponent<Engine::ParticleSystem>();
    view->SetCatHeartEffect(effect.AddComponent<GameFramework::ParticleEffect>());
  });
}

void FeedRoomFrontBlockView::SetUpHook_() {
  ObjectChecker::CheckNull(rectTransform_);
  // Starts hidden; otherwise the cover would take the room's touches from set-up on.
  Hide();
}

Engine::ObjectTemplate FeedRoomFrontBlockViewTemplate() {
  return Engine::ObjectTemplate("FeedRoomFrontBlockView", [](Engine::GameObject& object) {
    object.AddComponent<FeedRoomFrontBlockView>()->SetRectTransform(
        object.AddComponent<Engine::RectTransform>());
    Engine::UI::MakeCover(object);
  });
}

}  // namespace GameLogic::LittlePirrinGame

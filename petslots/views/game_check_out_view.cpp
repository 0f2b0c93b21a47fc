/*
 * Sets up the checkout panel: it places the two framed panels under itself, starts hidden and
 * plays its appearing animation on request. The template builds the object with its transform and
 * animator.
 */
#include "petslots/views/game_check_out_view.h"

#include "engine/animation/animator.h"
#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/toolkit/object_checker.h"
#include "petroom/levels/pet_level_up_panel_view.h"
#include "rewards/views/treasure_box_panel_view.h"

namespace GameLogic::LittlePirrinGame {

namespace {
constexpr const char* kShowState = "Show";

// The panels are held by interface, so the cast finds out whether one is a screen view. A null
// pointer also casts to null and is skipped.
template <class View>
void PlaceUnder(GameCheckOutView& parent, const std::shared_ptr<View>& view) {
  if (auto* screenView = dynamic_cast<GameFramework::ScreenViewBase*>(view.get()))
    parent.AddChild(*screenView);
}
}  // namespace

// Both panels have to be set before this runs, as their setters do not place them.
void GameCheckOutView::SetUpHook_() {
  GameFramework::ObjectChecker::CheckNull(rectTransform_);
  GameFramework::ObjectChecker::CheckNull(animator_);
  PlaceUnder(*this, petLevelUpPanelView_);
  PlaceUnder(*this, treasureBoxPanelView_);
  ScreenViewBase::Hide();
}

void GameCheckOutView::PlayAppearingAnim() { animator_->Play(kShowState); }

Engine::ObjectTemplate GameCheckOutViewTemplate() {
  return Engine::ObjectTemplate("GameCheckOutView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<GameCheckOutView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    Engine::AnimatorSettings animation;
    animation.layers.push_back({.states = {{.name = kShowState, .length = 0.5f}}});
    view->SetAnimator(object.AddComponent<Engine::Animator>(animation));
  });
}

ENGINE_DI_FACTORY(GameCheckOutPresenter)

}  // namespace GameLogic::LittlePirrinGame

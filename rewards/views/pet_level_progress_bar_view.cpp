/*
 * Shows a cat's level, its intimacy against the need, and a bar with a shine. The bar's length and
 * fill are passed on to a nested progress bar view, while the texts are written here. The need is
 * stored by SetMaxAmountTxt() and read when the intimacy text is written, so the need has to be
 * set first. The shine has two parts, an animator state and a rotating object, and they are
 * started together but stopped separately.
 */
#include "rewards/views/pet_level_progress_bar_view.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/animators/rotation_components.h"
#include "framework/toolkit/object_checker.h"

namespace GameLogic::RewardSystem {

namespace {
// Shared by the template, which creates the state, and by the call that plays it, so the two names
// cannot drift apart.
constexpr const char* kShowState = "Show";
}

// Sets up the nested bar once its pointer is checked. Nothing is hidden here, unlike in the screen
// panels.
void PetLevelProgressBarView::SetUpHook_() {
  using GameFramework::ObjectChecker;
  ObjectChecker::CheckNull(parts_.progressBarView);
  ObjectChecker::CheckNull(parts_.currentLevel);
  ObjectChecker::CheckNull(parts_.currentIntimacyAmount);
  ObjectChecker::CheckNull(parts_.animator);
  ObjectChecker::CheckNull(parts_.shinningRotateHandler);
  parts_.progressBarView->SetUp();
}

void PetLevelProgressBarView::SetProgressBarLength(int maxUILength) {
  parts_.progressBarView->SetProgressBarLength(maxUILength);
}

void PetLevelProgressBarView::SetPercentageOfLevelBar(float percent) {
  parts_.progressBarView->SetPercentageOfLevelBar(percent);
}

void PetLevelProgressBarView::SetCurrentLevel(int level) {
  parts_.currentLevel->SetText("Lv" + std::to_string(level));
}

// With a need of 120, an amount of 30 gives "30/120"; before a need is set it gives "30/0". A
// later change of the need does not rewrite the text, so call this again after it.
void PetLevelProgressBarView::SetCurrentIntimacyAmount(int amount) {
  parts_.currentIntimacyAmount->SetText(std::to_string(amount) + "/" + std::to_string(upgrade_));
}

void PetLevelProgressBarView::PlayShinningAnimation() {
  parts_.animator->Play(kShowState);
  parts_.shinningRotateHandler->StartAnim();
}

// Stops the rotation and leaves the animator's state as it is.
void PetLevelProgressBarView::CloseShinningRotateAnim() { parts_.shinningRotateHandler->StopAnim(); }

Engine::ObjectTemplate PetLevelProgressBarViewTemplate() {
  return Engine::ObjectTemplate("PetLevelProgressBarView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<PetLevelProgressBarView>();
    PetLevelProgressBarView::Parts parts;
    Engine::GameObject& barObject = object.CreateChild("progressBarView_");
    parts.progressBarView = barObject.AddComponent<PetRoomSystem::SimpleProgressBarView>();
    auto* fill = barObject.CreateChild("bar_").AddComponent<Engine::RectTransform>();
    // Width 0 makes the bar start empty; the height is 20.
    fill->SetSizeDelta({0.0f, 20.0f});
    parts.progressBarView->SetBar(fill);
    parts.currentLevel = object.CreateChild("currentLevel_").AddComponent<Engine::UI::Text>();
    parts.currentIntimacyAmount =
        object.CreateChild("currentIntimacyAmount_").AddComponent<Engine::UI::Text>();
    Engine::AnimatorSettings animation;
    animation.layers.push_back({.states = {{.name = kShowState, .length = 0.5f}}});
    parts.animator = object.AddComponent<Engine::Animator>(animation);
    parts.shinningRotateHandler =
        object.CreateChild("shinning_")
            .AddComponent<GameFramework::Animators::ObjectRotater>(
                GameFramework::Animators::ObjectRotater::Settings{{0.0f, 0.0f, 1.0f}});
    view->SetParts(parts);
  });
}

}  // namespace GameLogic::RewardSystem

/*
 * Draws the room's level bar and times its effects. The presenter turns levels, experience and
 * play requests into calls on the view, which passes them to its texts, fill, animator and sound
 * player. The view's set-up hook has to run before the fill is resized, because it records the
 * size that percentages are applied to. The presenter's OnUpdate has to be called as time passes,
 * or the delayed star sound never plays.
 */
#include "petroom/roomlevel/pet_room_level_ui.h"

#include <string>

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/audio/audio_players.h"
#include "framework/toolkit/object_checker.h"

namespace GameLogic::PetRoomSystem {

namespace {
// Both names are used for Play and for the template's state list, which keeps the request and the
// state matched.
constexpr const char* kFlyingStarState = "FlyingStar";
constexpr const char* kPetRoomLevelUpState = "PetRoomLevelUp";
}  // namespace

void PetRoomLevelUiView::SetUpHook_() {
  using GameFramework::ObjectChecker;
  ObjectChecker::CheckNull(parts_.expBar);
  // Read before any percentage is drawn: taken later, a shrunken fill would become the new full
  // width. The expBar check stands above because this line dereferences it.
  originalExpBarDeltaSize_ = parts_.expBar->SizeDelta();
  ObjectChecker::CheckNull(parts_.petRoomLevelAnimator);
  ObjectChecker::CheckNull(parts_.petRoomLevelText);
  ObjectChecker::CheckNull(parts_.expStarNumber);
  ObjectChecker::CheckNull(parts_.flyingStarNumber);
}

void PetRoomLevelUiView::SetPetRoomLevel(int level) {
  parts_.petRoomLevelText->SetText(std::to_string(level));
}

void PetRoomLevelUiView::PlayPetRoomUpgradeAnim() { parts_.petRoomLevelAnimator->Play(kPetRoomLevelUpState); }

void PetRoomLevelUiView::SetExpText(int currentAmount, int upgradeAmount) {
  parts_.expStarNumber->SetText(std::to_string(currentAmount) + "/" + std::to_string(upgradeAmount));
}

void PetRoomLevelUiView::SetFlyingStarAmount(int starAmount) {
  parts_.flyingStarNumber->SetText(std::to_string(starAmount));
}

void PetRoomLevelUiView::PlayGainStarSound() {
  // The player is optional; without one the call is silent.
  if (gameSoundPlayer_) gameSoundPlayer_->Play(GameFramework::Audio::SoundClip::RankStar);
}

void PetRoomLevelUiView::PlayStarFlyingAnim() { parts_.petRoomLevelAnimator->Play(kFlyingStarState); }

void PetRoomLevelUiView::SetExpBarPercentage(float percentage) {
  // Scales the recorded size, not the current one, so calls do not compound: on a 300 wide fill,
  // 0.5 gives 150 and a following 0.25 gives 75. The percentage is used as given, so its range is
  // up to the caller.
  parts_.expBar->SetSizeDelta({originalExpBarDeltaSize_.x * percentage, originalExpBarDeltaSize_.y});
}

void PetRoomLevelUiView::PlayPetRoomUpgradeSound() {
  if (gameSoundPlayer_) gameSoundPlayer_->Play(GameFramework::Audio::SoundClip::IslandUp);
}

Engine::ObjectTemplate PetRoomLevelUiViewTemplate() {
  return Engine::ObjectTemplate("PetRoomLevelUiView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<PetRoomLevelUiView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    PetRoomLevelUiView::Parts parts;
    // The clip lengths also set the lengths of the animator states below, so the durations the
    // view reports, 1.0 and 1.5 seconds, match what is played.
    parts.flyAnimationClip = {kFlyingStarState, 1.0f};
    parts.levelUpAnimationClip = {kPetRoomLevelUpState, 1.5f};
    Engine::AnimatorSettings animation;
    animation.layers.push_back(
        {.states = {{.name = "Idle", .length = 1.0f, .loop = true},
                    {.name = kFlyingStarState, .length = parts.flyAnimationClip.length},
                    {.name = kPetRoomLevelUpState, .length = parts.levelUpAnimationClip.length}}});
    parts.petRoomLevelAnimator =
        object.CreateChild("petRoomLevelAnimator_").AddComponent<Engine::Animator>(animation);
    parts.petRoomLevelText = object.CreateChild("petRoomLevelText_").AddComponent<Engine::UI::Text>();
    parts.expStarNumber = object.CreateChild("expStarNumber_").AddComponent<Engine::UI::Text>();
    parts.flyingStarNumber = object.CreateChild("flyingStarNumber_").AddComponent<Engine::UI::Text>();
    parts.expBar = object.CreateChild("expBar_").AddComponent<Engine::RectTransform>();
    parts.expBar->SetSizeDelta({300.0f, 24.0f});
    view->SetParts(parts);
  });
}

void PetRoomLevelUIPresenter::SetPetRoomExp(int current, int upgrade) {
  view_->SetExpText(current, upgrade);
  // The test on upgrade keeps zero out of the division. The casts keep the fraction: 30 of 120
  // gives 0.25, where integer division would give 0.
  view_->SetExpBarPercentage(upgrade <= 0 ? 1.0f : static_cast<float>(current) / static_cast<float>(upgrade));
}

void PetRoomLevelUIPresenter::PlayStarFlyingAnim() {
  view_->PlayStarFlyingAnim();
  // The sound waits in eventInvoker_ and its callback is bound to this presenter, so the presenter
  // has to stay alive and be updated until the delay has passed.
  eventInvoker_.Invoke(GameFramework::Timer::Action::Of<&PetRoomLevelUIPresenter::PlayGainStarSound>(this),
                       kGainStarSoundDelay);
}

// Unlike the star flight, animation and sound start in the same call, so this does not depend on
// OnUpdate.
void PetRoomLevelUIPresenter::PlayPetRoomUpgradeAnim() {
  view_->PlayPetRoomUpgradeAnim();
  view_->PlayPetRoomUpgradeSound();
}

ENGINE_DI_FACTORY(PetRoomLevelUIPresenter)

}  // namespace GameLogic::PetRoomSystem

/*
 * Shows the gained amount with an animation and a sound, then reports the end. The presenter
 * controls the timing with two timers in a row, a delay before the effect and the clip's length
 * after it, and the view only shows, plays and hides. The amount should be set before the effect
 * starts, and the timers move only through the presenter's OnUpdate.
 */
#include "bubbles/reward/increase_pet_intimacy_effect.h"

#include <string>

#include "bubbles/games/pet_bubble_game.h"
#include "engine/animation/animator.h"
#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/audio/audio_clips.h"
#include "framework/toolkit/object_checker.h"

namespace GameLogic::PetBubbleSystem {

void IncreasePetIntimacyEffectView::SetUpHook_() {
  GameFramework::ObjectChecker::CheckNull(increaseIntimacyNumber_);
  GameFramework::ObjectChecker::CheckNull(effectAnimation_);
  Hide();
}

void IncreasePetIntimacyEffectView::SetGainIntimacyAmount(int amount) {
  increaseIntimacyNumber_->SetText(std::to_string(amount));
}

void IncreasePetIntimacyEffectView::ShowEffect() {
  Show();
  effectAnimation_->Play(kEffectClip);
}

// A missing clip counts as length 0, so the end is scheduled without a wait and the flow behind it
// can go on.
float IncreasePetIntimacyEffectView::GetEffectDurationTime() const {
  return effectAnimation_->GetClipLength(kEffectClip).value_or(0.0f);
}

void IncreasePetIntimacyEffectView::PlayEffectSound() { Play_(GameFramework::Audio::SoundClip::GetIntimate); }

Engine::ObjectTemplate IncreasePetIntimacyEffectViewTemplate() {
  return Engine::ObjectTemplate("IncreasePetIntimacyEffectView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<IncreasePetIntimacyEffectView>();
    auto* rect = object.AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta({300, 120});
    rect->SetAnchoredPosition({0, 150});
    view->SetRectTransform(rect);
    Engine::GameObject& number = object.CreateChild("increaseIntimacyNumber_");
    number.AddComponent<Engine::RectTransform>()->StretchToParent();
    Engine::AnimatorSettings animator;
    // The clip is registered under the constant that ShowEffect plays and GetEffectDurationTime
    // looks up; a different name here would break both.
    animator.layers.push_back({"Base Layer", {{IncreasePetIntimacyEffectView::kEffectClip, 1.2f}}, ""});
    // SetUpHook_ checks both parts, so they must be assigned before it runs.
    view->SetParts(number.AddComponent<Engine::UI::Text>(), object.AddComponent<Engine::Animator>(animator));
  });
}

void IncreasePetIntimacyEffectPresenter::PerformanceIncreaseIntimacyEffect() {
  eventInvoker_.Invoke(
      GameFramework::Timer::Action::Of<&IncreasePetIntimacyEffectPresenter::ShowEffect_>(this),
      performanceTime_->IncreaseIntimacyEffectDelayTime);
}

void IncreasePetIntimacyEffectPresenter::ShowEffect_() {
  view_->ShowEffect();
  view_->PlayEffectSound();
  eventInvoker_.Invoke(
      GameFramework::Timer::Action::Of<&IncreasePetIntimacyEffectPresenter::EndEffect_>(this),
      view_->GetEffectDurationTime());
}

// The view is hidden before the event fires, so the next step starts with the effect already gone.
void IncreasePetIntimacyEffectPresenter::EndEffect_() {
  view_->HideEffect();
  onPerformanceEndEvent_.Invoke();
}

ENGINE_DI_FACTORY(IncreasePetIntimacyEffectPresenter)

}  // namespace GameLogic::PetBubbleSystem

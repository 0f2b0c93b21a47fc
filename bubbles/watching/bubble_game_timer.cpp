/*
 * Counts down in whole seconds and shows the number with a short animation. The presenter passes
 * each update to the model, which calls back into the view when the number steps, and then asks
 * the model whether time is up. The duration has to be set before the start, because the model
 * copies it there. The view also reports the lengths of its show and hide clips, which callers use
 * to time their own steps.
 */
#include "bubbles/watching/bubble_game_timer.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/animation/animator.h"
#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/toolkit/object_checker.h"

namespace GameLogic::PetBubbleSystem {

namespace {
constexpr const char* kShow = "Show";
constexpr const char* kHide = "Hide";
}  // namespace

// Doesn't call the number callback, so the text keeps what SetInitialNumber wrote until the first
// step. A fractional duration is cut for display: 2.5 starts at 2.
void BubbleGameTimerModel::StartTheTimer() {
  remainingTime_ = duration_;
  showingFloatNumber_ = duration_;
  showingIntNumber_ = static_cast<int>(duration_);
}

// With a duration of 3, the number becomes 2 once remainingTime_ drops below 2, then 1 below 1 and
// 0 below 0. The next step, below -1, takes showingFloatNumber_ to -1 and makes CheckTimesUp true,
// so 0 stays visible for about a second and the end comes just after 4 seconds.
void BubbleGameTimerModel::OnUpdate(float deltaTime) {
  remainingTime_ -= deltaTime;
  // One whole second per update at most: after a long frame the number catches up step by step.
  if (showingFloatNumber_ - remainingTime_ <= 1.0f) return;
  showingFloatNumber_ -= 1.0f;
  // The float goes below zero to mark the end, but the displayed number is held at 0.
  showingIntNumber_ = std::max(0, showingIntNumber_ - 1);
  showCurrentNumber_(showingIntNumber_);
}

void BubbleGameTimerView::SetUpHook_() {
  using GameFramework::ObjectChecker;
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(parts_.timerNumber);
  ObjectChecker::CheckNull(parts_.timerAnimator);
  // The durations come from clips looked up by name, so a name the animator doesn't know is caught
  // here; otherwise ClipLength_ would quietly report 0.
  for (const std::string* clip : {&parts_.showAnimationClip, &parts_.hideAnimationClip}) {
    const std::optional<float> length = parts_.timerAnimator->GetClipLength(*clip);
    ObjectChecker::CheckNull(length ? clip : nullptr);
  }
  Hide();
}

float BubbleGameTimerView::ClipLength_(const std::string& clip) const {
  return parts_.timerAnimator ? parts_.timerAnimator->GetClipLength(clip).value_or(0.0f) : 0.0f;
}

void BubbleGameTimerView::SetNumber(int currentNumber) {
  parts_.timerNumber->SetText(std::to_string(currentNumber));
}

void BubbleGameTimerView::PlayHideAnimation() { parts_.timerAnimator->Play(kHide); }

void BubbleGameTimerView::PlayNumberChangedAnim() {
  // This animator is optional: SetUpHook_ doesn't check it, and without one the number changes
  // with no animation.
  if (parts_.timerNumberAnimator) parts_.timerNumberAnimator->Play(kShow);
}

Engine::ObjectTemplate BubbleGameTimerViewTemplate() {
  return Engine::ObjectTemplate("BubbleGameTimerView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<BubbleGameTimerView>();
    auto* rect = object.AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta({160, 160});
    rect->SetAnchoredPosition({0, 420});
    view->SetRectTransform(rect);
    BubbleGameTimerView::Parts parts;
    Engine::AnimatorSettings timer;
    // The state names match showAnimationClip and hideAnimationClip set below.
    timer.layers.push_back({"Base Layer", {{"Idle", 1.0f, "", true}, {kShow, 0.5f}, {kHide, 0.5f}}, "Idle"});
    parts.timerAnimator = object.AddComponent<Engine::Animator>(timer);
    parts.showAnimationClip = kShow;
    parts.hideAnimationClip = kHide;
    Engine::GameObject& number = object.CreateChild("timerNumber_");
    number.AddComponent<Engine::RectTransform>()->StretchToParent();
    parts.timerNumber = number.AddComponent<Engine::UI::Text>();
    Engine::AnimatorSettings numberAnimator;
    numberAnimator.layers.push_back({"Base Layer", {{"Idle", 1.0f, "", true}, {kShow, 0.3f}}, "Idle"});
    parts.timerNumberAnimator = number.AddComponent<Engine::Animator>(numberAnimator);
    view->SetParts(parts);
  });
}

void BubbleGameTimerPresenter::StartTheTimer() {
  // Registered before the model starts, so no step can be missed; a restart just replaces the
  // callback.
  model_->RegisterNumberChangedEvent([this](int number) {
    view_->SetNumber(number);
    view_->PlayNumberChangedAnim();
  });
  model_->StartTheTimer();
}

void BubbleGameTimerPresenter::OnUpdate(float deltaTime) {
  model_->OnUpdate(deltaTime);
  // Stays true after the end, so the listener must stop the updates itself, as
  // PetBubbleWatchingGame does in OnTimeUp_.
  if (model_->CheckTimesUp()) timerEndEvent_();
}

ENGINE_DI_FACTORY(BubbleGameTimerModel)
ENGINE_DI_FACTORY(BubbleGameTimerPresenter)

}  // namespace GameLogic::PetBubbleSystem

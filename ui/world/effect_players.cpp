/*
 * Drives animators and sprite renderers on effect objects, checking for a missing part when it is
 * used rather than at set-up, so the failure is an exception at the first call that needs it. In
 * AnimatorPlayer the timed calls start the animation and then schedule Close, which hides the
 * object and runs the stored callback.
 */
#include "ui/world/effect_players.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/sprite_renderer.h"
#include "framework/exceptions.h"
#include "framework/timer/delay_event_trigger.h"

namespace GameUI {

namespace {

template <class T>
T& Require(T* part, const char* what) {
  if (part == nullptr) throw GameFramework::NullReferenceException(what);
  return *part;
}

}  // namespace

// The timed calls dereference this trigger unchecked, so Awake must come before them.
void AnimatorPlayer::Awake() {
  delayEventTrigger_ = std::make_unique<GameFramework::Timer::DelayEventTrigger>(GetRuntime());
}

Engine::Animator& AnimatorPlayer::Animator_() const {
  return Require(animator_, "AnimatorPlayer: no animator");
}

void AnimatorPlayer::Play(const std::string& state) {
  Open();
  Animator_().Play(state);
}

void AnimatorPlayer::Trigger(const std::string& trigger) {
  Open();
  Animator_().SetTrigger(trigger);
}

void AnimatorPlayer::Trigger(const std::string& trigger, float seconds) {
  Trigger(trigger);
  CloseLater_(seconds);
}

void AnimatorPlayer::PlayAndClosedWhenEnd(const std::string& state, float seconds,
                                          std::function<void()> callBack) {
  // Goes first so that a missing animator throws before the stored callback is replaced or a close
  // is scheduled.
  Play(state);
  animationCallBack_ = std::move(callBack);
  CloseLater_(seconds);
}

void AnimatorPlayer::CloseLater_(float seconds) {
  delayEventTrigger_->TriggerPreemptDelayEvent([this] { Close(); }, seconds);
}

void AnimatorPlayer::Close() {
  // Deactivates before the callback, so a callback that opens the object again is not undone here.
  SetActive(false);
  TriggerAnimationCallBack();
}

void AnimatorPlayer::TriggerAnimationCallBack() {
  // Invoking an empty std::function would throw; closing without a callback is normal.
  if (animationCallBack_) animationCallBack_();
}

void AnimatorView::SetUp() { animator_ = GetGameObject().GetComponentInChildren<Engine::Animator>(true); }

Engine::Animator& AnimatorView::Animator_() const { return Require(animator_, "AnimatorView: no animator"); }

void AnimatorView::Play(const std::string& state) {
  SetActive(true);
  Animator_().Play(state);
}

// Unlike Play, this leaves the object's active state alone.
void AnimatorView::Trigger(const std::string& trigger) { Animator_().SetTrigger(trigger); }

void SpriteView::SetUp() { spriteRenderer_ = GetGameObject().GetComponent<Engine::SpriteRenderer>(); }

void SpriteView::SetSprite(const Engine::Sprite& sprite) {
  Require(spriteRenderer_, "SpriteView: no sprite renderer").SetSprite(sprite);
}

void SpriteView::Return() {
  Require(autoReturn_.get(), "SpriteView: returned before its pool gave it a return helper")
      .ReturnToPool(this);
  SetActive(false);
}

void PressEffectHandler::SetUp() { spriteRenderer_ = GetGameObject().GetComponent<Engine::SpriteRenderer>(); }

void PressEffectHandler::Show_(std::size_t index) {
  // With a single sprite the released look works, while the pressed look, index 1, throws "sprite
  // 1 of 1".
  if (index >= buttonImage_.size()) {
    throw GameFramework::IndexOutOfRangeException("PressEffectHandler: sprite " + std::to_string(index) +
                                                  " of " + std::to_string(buttonImage_.size()));
  }
  Require(spriteRenderer_, "PressEffectHandler: no sprite renderer").SetSprite(buttonImage_[index]);
}

}  // namespace GameUI

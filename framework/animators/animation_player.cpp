/*
 * Drives one animator it does not own and times an end action beside it. Playing with an action
 * shows the object, starts the state, reads a length and hands the action to the event invoker,
 * whose clock moves only through OnUpdate here.
 */
#include "framework/animators/animation_player.h"

#include "engine/animation/animator.h"
#include "framework/exceptions.h"

namespace GameFramework::Animators {

AnimationPlayer::AnimationPlayer(std::shared_ptr<Timer::EventInvoker> eventInvoker)
    : eventInvoker_(std::move(eventInvoker)) {
  if (!eventInvoker_) throw ArgumentException("AnimationPlayer: event invoker is null");
}

void AnimationPlayer::SetAnimator(Engine::Animator* animator) {
  animator_ = animator;
  animatorObject_ = animator ? Engine::ObjectRef(animator->GetGameObject()) : Engine::ObjectRef();
  // Checked after storing, so a null argument also drops the previous animator before the error is
  // raised.
  RequireAnimator_("SetAnimator");
}

Engine::Animator& AnimationPlayer::RequireAnimator_(const char* method) const {
  if (!animator_ || !animatorObject_) {
    throw NullReferenceException(std::string("class AnimationPlayer->") + method + ": ");
  }
  return *animator_;
}

void AnimationPlayer::Show() { RequireAnimator_("Show").GetGameObject().SetActive(true); }

void AnimationPlayer::Hide() { RequireAnimator_("Hide").GetGameObject().SetActive(false); }

void AnimationPlayer::PlayAnim(const std::string& name) { RequireAnimator_("PlayAnim").Play(name, -1, 0.0f); }

void AnimationPlayer::PlayAnim(const std::string& name, const Timer::Action& onAnimEnd) {
  Show();
  PlayAnim(name);
  float length = RequireAnimator_("PlayAnim").GetCurrentAnimatorStateInfo(0).length;
  eventInvoker_->Invoke(onAnimEnd, length);
}

// The delayed Hide acts on whichever animator is set when the length has passed, and raises the
// null-reference error if that one is gone.
void AnimationPlayer::PlayAnimAutoHide(const std::string& name) {
  PlayAnim(name, Timer::Action::Of<&AnimationPlayer::Hide>(this));
}

void AnimationPlayer::OnUpdate(float deltaTime) { eventInvoker_->OnUpdate(deltaTime); }

}  // namespace GameFramework::Animators

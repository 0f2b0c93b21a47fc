/*
 * Starts an idle action on the animator and queues two timed calls, one to clear the action and
 * one to report the end. Both advance only through OnUpdate. SetUp and SetAnimatorView have to
 * come before the first action, which reads the time table and the view unchecked.
 */
#include "petroom/movement/pet_idle_presenter.h"

#include "engine/core/random.h"
#include "petroom/animation/pet_animator_view.h"

namespace GameLogic::PetRoomSystem {

using GameFramework::Timer::Action;

PetIdlePresenter::PetIdlePresenter(std::shared_ptr<Engine::Random> random) : random_(std::move(random)) {}

void PetIdlePresenter::SetUp() {
  settings_ = {
      {PetIdleActionEnum::Stand, 15.0f}, {PetIdleActionEnum::Sit, 13.3f}, {PetIdleActionEnum::Sleep, 33.3f}};
}

void PetIdlePresenter::DoRandomIdleAction(int animationAction) {
  // Drawn every time, so the random sequence does not depend on the caller's choice.
  const int drawn = random_->Range(1, actionAnimationAmount_);
  const int id = animationAction == kRandomAction ? drawn : animationAction;
  animatorView_->PlayActionOf(id);
  eventInvoker_.Invoke(Action::Of<&PetIdlePresenter::ResetAction_>(this), kResetActionDelay);
  // Ids start at 1 and the table at 0: id 2 reads entry 1, Sit, and ends after 13.3 s. An id with
  // no entry makes at() throw.
  eventInvoker_.Invoke(Action::Of<&PetIdlePresenter::Complete_>(this),
                       settings_.at(static_cast<std::size_t>(id - 1)).ActionLoopTime);
}

// Cancelling both calls means a stopped idle never reports completion. The action is cleared
// directly because its delayed reset is cancelled as well.
void PetIdlePresenter::Stop() {
  eventInvoker_.CancelInvoke(Action::Of<&PetIdlePresenter::ResetAction_>(this));
  eventInvoker_.CancelInvoke(Action::Of<&PetIdlePresenter::Complete_>(this));
  animatorView_->ResetAction();
}

void PetIdlePresenter::ResetAction_() { animatorView_->ResetAction(); }

}  // namespace GameLogic::PetRoomSystem

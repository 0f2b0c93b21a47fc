/*
 * Shows a cat's notice mark and schedules its own hiding through the event invoker. The hide runs
 * from OnUpdate, so the owner must keep updating this presenter, and the registered callback
 * follows once the mark is gone.
 */
#include "petroom/widgets/show_notice_presenter.h"

#include "engine/animation/particle_system.h"
#include "petroom/movement/pet_moving_presenters.h"
#include "petroom/views/pet_view.h"

namespace GameLogic::PetRoomSystem {

void ShowNoticePresenter::ShowNotice() {
  petView_->ShowNoticeEffect();
  Engine::ParticleSystem* particle = petView_->GetNoticeParticle();
  if (particle) particle->Play();
  petView_->ActiveFaceTarget(true);
  const float duration = particle ? particle->Settings().duration : 0.0f;
  eventInvoker_.Invoke(GameFramework::Timer::Action::Of<&ShowNoticePresenter::HideNotice_>(this), duration);
}

void ShowNoticePresenter::HideNotice_() {
  petView_->HideNoticeEffect();
  onNoticeHide_();
}

void ShowNoticePresenter::StopInPlace() {
  // Either presenter may be unset.
  if (runningPresenter_) runningPresenter_->Stop();
  if (walkingPresenter_) walkingPresenter_->Stop();
}

}  // namespace GameLogic::PetRoomSystem

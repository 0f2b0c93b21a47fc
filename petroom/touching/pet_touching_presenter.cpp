/*
 * Plays a cat's answer to a touch and times how it ends. PlayerTouchPet picks the branch from the
 * cat's moving situation; both branches raise the model's touching flag, start a sound and queue
 * timed callbacks on the event invoker. The flag blocks further touches until a callback clears
 * it, so OnUpdate has to keep running for the reaction to finish. The animator view and face
 * target must be set before the first touch.
 */
#include "petroom/touching/pet_touching_presenter.h"

#include "engine/core/random.h"
#include "framework/audio/audio_players.h"
#include "petroom/animation/pet_animator_view.h"
#include "petroom/mind/pet_personality_handler.h"
#include "petroom/movement/face_target.h"

namespace GameLogic::PetRoomSystem {

using GameFramework::Timer::Action;

PetTouchingPresenter::PetTouchingPresenter(
    std::shared_ptr<PetTouchingModel> petTouchingModel, TouchingRotateSpeed touchingRotateSpeed,
    std::shared_ptr<GameFramework::Audio::GameSoundPlayer> gameSoundPlayer,
    std::shared_ptr<PetPersonalityHandler> petPersonalityHandler, std::shared_ptr<Engine::Random> random,
    std::array<GameFramework::Audio::SoundClip, 3> touchSoundClips)
    : petTouchingModel_(std::move(petTouchingModel)),
      touchingRotateSpeed_(touchingRotateSpeed),
      gameSoundPlayer_(std::move(gameSoundPlayer)),
      petPersonalityHandler_(std::move(petPersonalityHandler)),
      random_(std::move(random)),
      touchSoundClips_(touchSoundClips) {}

void PetTouchingPresenter::PlayerTouchPet() {
  if (petTouchingModel_->IsPetInTouchingAnimation()) return;
  const PetMovingSituation situation = petPersonalityHandler_->GetPetMovingSituation();
  if (situation == PetMovingSituation::Facility || situation == PetMovingSituation::RunToFacility) {
    petPersonalityHandler_->ShowNoticeInFacility();
    TouchInFacility_();
  }
  // The situation is read afresh here, not taken from the local above. In situations other than
  // these three a touch has no effect.
  if (petPersonalityHandler_->GetPetMovingSituation() == PetMovingSituation::RandomMoving) {
    petPersonalityHandler_->ShowNoticeInRandomWalk();
    PlayTouchingAnimation_();
  }
}

void PetTouchingPresenter::TouchInFacility_() {
  petTouchingModel_->PlayPetTouchingAnimation();
  // The face is set before the lock, and EndFacilityTouch_ unlocks before it restores the current
  // emotion.
  petAnimatorView_->ChangePetEmotionTexture(FeedRoomPetEmotionType::Angry);
  petAnimatorView_->LockPetEmotion();
  PlaySound_();
  eventInvoker_.Invoke(Action::Of<&PetTouchingPresenter::EndFacilityTouch_>(this), kFacilityTouchTime);
}

void PetTouchingPresenter::EndFacilityTouch_() {
  petTouchingModel_->StopPetTouchingAnimation();
  petAnimatorView_->UnlockPetEmotion();
  petAnimatorView_->SetPetCurrentEmotion();
}

void PetTouchingPresenter::PlayTouchingAnimation_() {
  // The index must stay within 0 to 2, because the sound and length arrays hold three entries and
  // at() throws beyond them.
  currentTouchingAnimationIndex_ = random_->Range(0, 3);
  petTouchingModel_->PlayPetTouchingAnimation();
  // The animator counts touches from 1, so index 0 plays touch 1.
  petAnimatorView_->Touch(currentTouchingAnimationIndex_ + 1);
  faceTarget_->SetFaceSpeed(touchingRotateSpeed_.touchingRotateSpeed);
  PlaySound_();
  const float length = kAnimationsSecond.at(static_cast<std::size_t>(currentTouchingAnimationIndex_));
  // Index 0 reacts after 2.667 + 0.1 = 2.767 seconds and ends at 3.267; index 2 reacts after 0.767
  // and ends at 1.267. The flag thus outlasts the reaction by half a second, and touches are still
  // ignored while the cat sets off.
  eventInvoker_.Invoke(Action::Of<&PetTouchingPresenter::ReactToTouch_>(this), length + kTouchIdleTime);
  eventInvoker_.Invoke(Action::Of<&PetTouchingPresenter::EndTouch_>(this),
                       length + kTouchIdleTime + kReleaseIdleTime);
}

void PetTouchingPresenter::ReactToTouch_() {
  // Index 2, the shortest animation, makes the cat run; the other two make it walk.
  if (currentTouchingAnimationIndex_ == 2) {
    petTouchingModel_->TriggerRunAwayEvent();
  } else {
    petTouchingModel_->TriggerGoAwayEvent();
  }
}

void PetTouchingPresenter::PlaySound_() {
  // Without a player the touch is silent. A facility touch draws no new index, so it repeats the
  // sound of the last random one, or clip 0 if there was none.
  if (gameSoundPlayer_)
    gameSoundPlayer_->Play(touchSoundClips_.at(static_cast<std::size_t>(currentTouchingAnimationIndex_)));
}

bool PetTouchingPresenter::IsTriggeredTouch() const { return petAnimatorView_->IsTriggeredTouch(); }

void PetTouchingPresenter::ResetTouch() { petAnimatorView_->ResetTouch(); }

}  // namespace GameLogic::PetRoomSystem

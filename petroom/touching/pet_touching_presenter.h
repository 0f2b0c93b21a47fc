#pragma once
// A cat's reaction to the player's touch: a shout, a face and a short animation, then it walks or runs
// off; on its way to or at a facility only a warning mark and an angry face for a second.
#include <array>
#include <functional>
#include <memory>

#include "framework/audio/audio_clips.h"
#include "framework/timer/time_event.h"
#include "petroom/mind/mind_settings.h"

namespace Engine {
class Random;
}

namespace GameFramework::Audio {
class GameSoundPlayer;
}

namespace GameLogic::PetRoomSystem {

class FaceTarget;
class PetAnimatorView;
class PetPersonalityHandler;

class PetTouchingModel {
 public:
  void PlayPetTouchingAnimation() { isPetInTouchingAnimation_ = true; }
  void StopPetTouchingAnimation() { isPetInTouchingAnimation_ = false; }
  bool IsPetInTouchingAnimation() const { return isPetInTouchingAnimation_; }
  void RegisterGoAwayEvent(std::function<void()> action) { goAwayEvent_ = std::move(action); }
  void RegisterRunAwayEvent(std::function<void()> action) { runAwayEvent_ = std::move(action); }
  void TriggerGoAwayEvent() { goAwayEvent_(); }
  void TriggerRunAwayEvent() { runAwayEvent_(); }

 private:
  bool isPetInTouchingAnimation_ = false;
  std::function<void()> goAwayEvent_ = [] {};
  std::function<void()> runAwayEvent_ = [] {};
};

class PetTouchingPresenter {
 public:
  // Lengths in seconds of touch animations 1, 2 and 3.
  static constexpr std::array<float, 3> kAnimationsSecond{2.667f, 2.8f, 0.667f};
  static constexpr float kTouchIdleTime = 0.1f;
  static constexpr float kReleaseIdleTime = 0.5f;
  // How long a cat at a facility keeps its angry face.
  static constexpr float kFacilityTouchTime = 1;

  PetTouchingPresenter(std::shared_ptr<PetTouchingModel> petTouchingModel,
                       TouchingRotateSpeed touchingRotateSpeed,
                       std::shared_ptr<GameFramework::Audio::GameSoundPlayer> gameSoundPlayer,
                       std::shared_ptr<PetPersonalityHandler> petPersonalityHandler,
                       std::shared_ptr<Engine::Random> random,
                       std::array<GameFramework::Audio::SoundClip, 3> touchSoundClips);
  PetTouchingPresenter(const PetTouchingPresenter&) = delete;
  PetTouchingPresenter& operator=(const PetTouchingPresenter&) = delete;

  // The entry from the cat's touch collider.
  void PlayerTouchPet();
  bool IsPetInTouchingAnimation() const { return petTouchingModel_->IsPetInTouchingAnimation(); }
  void StopPetTouchingAnimation() { petTouchingModel_->StopPetTouchingAnimation(); }
  // The animator shows a state tagged "Touch".
  bool IsTriggeredTouch() const;
  void ResetTouch();
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }
  void RegisterGoAwayEvent(std::function<void()> action) {
    petTouchingModel_->RegisterGoAwayEvent(std::move(action));
  }
  void RegisterRunAwayEvent(std::function<void()> action) {
    petTouchingModel_->RegisterRunAwayEvent(std::move(action));
  }
  void SetAnimatorView(PetAnimatorView* view) { petAnimatorView_ = view; }
  void SetFaceTarget(FaceTarget* faceTarget) { faceTarget_ = faceTarget; }
  PetAnimatorView* GetAnimatorView() const { return petAnimatorView_; }
  FaceTarget* GetFaceTarget() const { return faceTarget_; }
  const std::array<GameFramework::Audio::SoundClip, 3>& Sounds() const { return touchSoundClips_; }

 private:
  void TouchInFacility_();
  void PlayTouchingAnimation_();
  void PlaySound_();
  void EndFacilityTouch_();
  void ReactToTouch_();
  void EndTouch_() { petTouchingModel_->StopPetTouchingAnimation(); }

  std::shared_ptr<PetTouchingModel> petTouchingModel_;
  TouchingRotateSpeed touchingRotateSpeed_;
  std::shared_ptr<GameFramework::Audio::GameSoundPlayer> gameSoundPlayer_;
  GameFramework::Timer::EventInvoker eventInvoker_;
  std::shared_ptr<PetPersonalityHandler> petPersonalityHandler_;
  std::shared_ptr<Engine::Random> random_;
  PetAnimatorView* petAnimatorView_ = nullptr;
  FaceTarget* faceTarget_ = nullptr;
  int currentTouchingAnimationIndex_ = 0;
  std::array<GameFramework::Audio::SoundClip, 3> touchSoundClips_;
};

}  // namespace GameLogic::PetRoomSystem

#pragma once
// Every request to a cat's animator: clears the motion triggers, sets its parameter and picks the face.
#include <array>
#include <string>

namespace Engine {
class Animator;
}

namespace GameLogic::PetRoomSystem {

class ChangePetEmotionProcessor;

class PetAnimationTrigger {
 public:
  // Facility animations by 1-based id.
  static const std::array<std::string, 9>& PetAnimationNames();
  // The motion triggers, in the order they are cleared.
  static const std::array<std::string, 11>& MotionTriggers();

  void SetAnimator(Engine::Animator* animator) { petAnimator_ = animator; }
  void SetEmotionProcessor(ChangePetEmotionProcessor* processor) { changePetEmotionProcessor_ = processor; }

  void Idle();
  void Walk();
  void Run();
  void Stop();
  void SitWaiting();
  void TouchingLoop();
  void BubbleGameFailed();
  void TeasingStart();
  void TeasingLoop();
  void CatchingWaiting();
  void CatchingJump();

  void PlayActionOf(int actionID);
  void ResetAction();
  void Touch(int touchID);
  void ResetTouch();
  // Unknown names raise ArgumentException before the id is set.
  void PetAnimation(const std::string& animationName);
  void ResetFacilityAnimation();
  // Unknown names raise ArgumentException after the state has started.
  void PlayPetAnimation(const std::string& stateName);
  // The face stays as it is.
  void TriggerPetAnimation(const std::string& triggerName);
  void ClearAllTriggers();

 private:
  int FacilityAnimationId_(const std::string& name) const;  // 0 when unknown
  void FaceOfFacilityAnimation_(int id);

  Engine::Animator* petAnimator_ = nullptr;
  ChangePetEmotionProcessor* changePetEmotionProcessor_ = nullptr;
};

}  // namespace GameLogic::PetRoomSystem

#pragma once
// Plays a cat's two joining animations one after the other, each with its face, on the cat's animator.
#include <array>
#include <string>

#include "framework/timer/time_event.h"
#include "petroom/definitions/pet_editor_settings.h"

namespace Engine {
class Animator;
}

namespace GameLogic::PetRoomSystem {
class ChangePetEmotionProcessor;
}

namespace GameLogic::PetSlotSystem {

class ChangePetSlotAnimationProcessor {
 public:
  static constexpr int kAnimationCount = 2;

  void SetAnimator(Engine::Animator* animator) { petAnimator_ = animator; }
  void SetChangePetSlotAnimationProcessor(
      PetRoomSystem::ChangePetEmotionProcessor* changePetEmotionProcessor) {
    changePetEmotionProcessor_ = changePetEmotionProcessor;
  }
  // Reads each state's clip length; a state without its clip lasts 0 s and is logged.
  void SetUp();
  // Starts the first animation; the next follows when the first clip has played.
  void PlayChangePetSlotAnim();
  void OnUpdate(float deltaTime) {
    playedTime_ += deltaTime;
    eventInvoker_.OnUpdate(deltaTime);
  }

  float GetAnimationDuration(int index) const { return changePetAnimationDuration_.at(index); }
  // The frame time it has been given since the last start (or since it was made).
  float GetPlayedTime() const { return playedTime_; }

 private:
  void PlayAnimation_();
  void NextAnimation_();

  const std::array<std::string, kAnimationCount> changePetAnimationName_{"ChangeCat1", "ChangeCat2"};
  const std::array<PetRoomSystem::FeedRoomPetEmotionType, kAnimationCount> changePetAnimationEmotion_{
      PetRoomSystem::FeedRoomPetEmotionType::Happy, PetRoomSystem::FeedRoomPetEmotionType::Sweet};
  std::array<float, kAnimationCount> changePetAnimationDuration_{};
  int changePetAnimIndex_ = 0;
  float playedTime_ = 0;
  Engine::Animator* petAnimator_ = nullptr;
  PetRoomSystem::ChangePetEmotionProcessor* changePetEmotionProcessor_ = nullptr;
  GameFramework::Timer::EventInvoker eventInvoker_;
};

}  // namespace GameLogic::PetSlotSystem

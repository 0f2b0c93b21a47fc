/*
 * Plays the two animations as a timed chain: set-up stores the clip lengths, each start arms a
 * timer with its clip's length, and the timer starts the next. The animator and emotion processor
 * must be set first, and OnUpdate must keep running.
 */
#include "petslots/change_pet_slot_animation_processor.h"

#include "engine/animation/animator.h"
#include "framework/logging/game_logger.h"
#include "petroom/animation/change_pet_emotion_processor.h"

namespace GameLogic::PetSlotSystem {

using GameFramework::Timer::Action;

void ChangePetSlotAnimationProcessor::SetUp() {
  for (int i = 0; i < kAnimationCount; ++i) {
    std::optional<float> length = petAnimator_->GetClipLength(changePetAnimationName_[i]);
    if (!length) Logging::GameLogger::Log(Logging::LogLevelEnum::Error, "Not found change cat animation.");
    // A missing clip does not stop the chain; its successor is simply scheduled with a delay of 0.
    changePetAnimationDuration_[i] = length.value_or(0.0f);
  }
}

void ChangePetSlotAnimationProcessor::PlayChangePetSlotAnim() {
  changePetAnimIndex_ = 0;
  playedTime_ = 0;
  PlayAnimation_();
}

void ChangePetSlotAnimationProcessor::PlayAnimation_() {
  petAnimator_->Play(changePetAnimationName_[changePetAnimIndex_]);
  changePetEmotionProcessor_->ChangePetEmotion(changePetAnimationEmotion_[changePetAnimIndex_]);
  eventInvoker_.Invoke(Action::Of<&ChangePetSlotAnimationProcessor::NextAnimation_>(this),
                       changePetAnimationDuration_[changePetAnimIndex_]);
}

void ChangePetSlotAnimationProcessor::NextAnimation_() {
  ++changePetAnimIndex_;
  // After the second clip the index reaches 2, equal to kAnimationCount, and nothing more is
  // scheduled.
  if (changePetAnimIndex_ < kAnimationCount) PlayAnimation_();
}

}  // namespace GameLogic::PetSlotSystem

/*
 * Two cat-change clips play one after the other, with the pet's emotion changed alongside, and the
 * tests step time by hand to see when the second one starts. Start wires an animator and an
 * emotion processor into the processor under test and then sets it up. From there
 * PlayChangePetSlotAnim begins the sequence and OnUpdate moves it on by the seconds given.
 */
#include "petslots/change_pet_slot_animation_processor.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "petroom/animation/change_pet_emotion_processor.h"
#include "support/captured_log.h"

namespace {

using GameLogic::PetRoomSystem::ChangePetEmotionProcessor;
using GameLogic::PetSlotSystem::ChangePetSlotAnimationProcessor;
using Emotion = GameLogic::PetRoomSystem::FeedRoomPetEmotionType;

// The states are fixed while the clip list varies, so a test can leave out a clip whose state
// still exists.
Engine::AnimatorSettings Controller(std::vector<Engine::AnimationClipInfo> clips) {
  Engine::AnimatorSettings settings;
  settings.layers.push_back(
      {"Base Layer", {{"Idle", 1, "", true}, {"ChangeCat1", 1.2f}, {"ChangeCat2", 1.5f}}});
  settings.clips = std::move(clips);
  return settings;
}

class ChangePetSlotAnimationProcessorTest : public ::testing::Test {
 protected:
  void Start(std::vector<Engine::AnimationClipInfo> clips) {
    animator_ = std::make_unique<Engine::Animator>(Controller(std::move(clips)));
    processor_.SetAnimator(animator_.get());
    processor_.SetChangePetSlotAnimationProcessor(&emotions_);
    // Comes after both setters; a missing clip is already logged by the time Start returns.
    processor_.SetUp();
  }
  std::string State() const { return animator_->GetCurrentAnimatorStateInfo(0).name; }

  TestSupport::CapturedLog log_;
  std::unique_ptr<Engine::Animator> animator_;
  ChangePetEmotionProcessor emotions_;
  // Declared last and so destroyed first, while the animator and emotions it was given still
  // exist.
  ChangePetSlotAnimationProcessor processor_;
};

}  // namespace

TEST_F(ChangePetSlotAnimationProcessorTest, SecondClipStartsWhenTheFirstHasPlayedAndNothingFollows) {
  // Another clip of the same name later in the list is not the one read.
  Start({{"Idle", 1}, {"ChangeCat1", 1.2f}, {"ChangeCat2", 1.5f}, {"ChangeCat1", 9}});
  processor_.PlayChangePetSlotAnim();
  EXPECT_EQ(State(), "ChangeCat1");
  EXPECT_EQ(emotions_.CurrentEmotion(), Emotion::Happy);
  processor_.OnUpdate(1.0f);
  EXPECT_EQ(State(), "ChangeCat1");
  // 1.0 + 0.2 reaches the 1.2 s of the first clip.
  processor_.OnUpdate(0.2f);
  EXPECT_EQ(State(), "ChangeCat2");
  EXPECT_EQ(emotions_.CurrentEmotion(), Emotion::Sweet);
  // State and emotion are set by hand, so a further step of the sequence would show as a change.
  animator_->Play("Idle");
  emotions_.ChangePetEmotion(Emotion::Normal);
  processor_.OnUpdate(1.5f);
  processor_.OnUpdate(5.0f);
  EXPECT_EQ(State(), "Idle");
  EXPECT_EQ(emotions_.CurrentEmotion(), Emotion::Normal);
  EXPECT_EQ(log_.Sink().Lines().size(), 0u);
}

TEST_F(ChangePetSlotAnimationProcessorTest, PlayingAgainStartsOverFromTheFirstClip) {
  Start({{"ChangeCat1", 1.2f}, {"ChangeCat2", 1.5f}});
  processor_.PlayChangePetSlotAnim();
  processor_.OnUpdate(1.0f);
  processor_.PlayChangePetSlotAnim();
  // 2.0 s after the first start but 1.0 s after the second, short of 1.2.
  processor_.OnUpdate(1.0f);
  EXPECT_EQ(State(), "ChangeCat1") << "the next step was re-armed with the first clip's length";
  processor_.OnUpdate(0.2f);
  EXPECT_EQ(State(), "ChangeCat2");
}

TEST_F(ChangePetSlotAnimationProcessorTest, AMissingClipIsLoggedAndLastsNoTime) {
  Start({{"ChangeCat2", 1.5f}});
  EXPECT_EQ(log_.Count(Logging::LogLevelEnum::Error, "Not found change cat animation."), 1);
  EXPECT_EQ(processor_.GetAnimationDuration(0), 0.0f);
  EXPECT_EQ(processor_.GetAnimationDuration(1), 1.5f);
  processor_.PlayChangePetSlotAnim();
  // A duration of 0 is over at once, so even an update of no time moves on to the second clip.
  processor_.OnUpdate(0.0f);
  EXPECT_EQ(State(), "ChangeCat2");
}

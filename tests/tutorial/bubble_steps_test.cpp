// The first tutorial's conversation steps: the bubble's second on screen, its press, and the talk whose
// reward plays once however often the mask is pressed.
#include "tutorial/steps/bubble_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "achievements/bubble_game_achievement_protocol_holder.h"
#include "tutorial/step_test_rig.h"

namespace {

using Strings = std::vector<std::string>;

// GoogleTest builds a new fixture for each test, so steps, logs and end counts do not leak from
// one test to the next.
struct BubbleStepsTest : ::testing::Test {
  TestSupport::StepTestRig steps;
};

TEST_F(BubbleStepsTest, OpenBubbleGameClosesItsGuidesAfterASecondAndLeavesTheBubble) {
  steps.Play("OpenBubbleGame");
  EXPECT_EQ(steps.rig.Calls(), Strings{"TutorialBubbleHandler.ShowBubble"});
  EXPECT_TRUE(steps.rig.Shown(TestSupport::StepTestRig::kMask));
  // The two updates bracket the limit: 0.99 s is still too early and 1.01 s is past it.
  steps.Update(0.99f);
  EXPECT_EQ(steps.ended, 0);
  steps.Update(0.02f);
  EXPECT_EQ(steps.ended, 1);
  EXPECT_FALSE(steps.rig.Shown(TestSupport::StepTestRig::kMask));
  // Reading the log empties it, so this shows that closing the guides added no HideBubble call.
  EXPECT_EQ(steps.rig.Calls(), Strings{});
}

TEST_F(BubbleStepsTest, PressBubbleGameHidesTheBubbleAndTheRoomsInterface) {
  steps.Play("PressBubbleGame");
  EXPECT_EQ(steps.rig.Calls(), Strings{});
  ASSERT_TRUE(steps.PressMask());
  EXPECT_EQ(steps.ended, 1);
  EXPECT_EQ(steps.rig.Calls(),
            (Strings{"TutorialBubbleHandler.HideBubble", "PetRoomUISwitcher.ClosePetRoomUI"}));
  EXPECT_FALSE(steps.rig.Shown(TestSupport::StepTestRig::kMask));
}

// Two presses within the 2.5 seconds: one reward, one end; a second run of the step rewards again.
TEST_F(BubbleStepsTest, ShowBubbleGameRewardsTheFirstPressOnlyAndEndsTwoAndAHalfSecondsLater) {
  auto holder = steps.rig.Get<GameLogic::AchievementSystem::BubbleGameAchievementProtocolHolder>();
  const Strings reward = {"PetRoomUISwitcher.OpenPetRoomUI",
                          "PetConversationContentPresenter.HideConversation",
                          "PetBubbleFacade.PerformanceTutorialIncreaseFlow(0,50)"};
  // The second run shows that playing the step again lets the reward through once more.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    steps.Play("ShowBubbleGame");
    EXPECT_EQ(steps.rig.Calls(), Strings{"PetConversationContentPresenter.ShowConversation(Talk to me)"});
    ASSERT_TRUE(steps.PressMask());
    EXPECT_EQ(steps.rig.Calls(), reward);
    EXPECT_EQ(holder->GetProgress(), (std::vector<int>{1, 0, 0, 0}));
    steps.Update(1.0f);
    // The mask still accepts this press, but it logs nothing.
    ASSERT_TRUE(steps.PressMask());
    EXPECT_EQ(steps.rig.Calls(), Strings{});
    // Time counts from the first press: 1.0 + 1.49 = 2.49 s is too early and 2.51 s ends the step.
    // Had the second press restarted the wait, the end would come at 3.5 s.
    steps.Update(1.49f);
    EXPECT_EQ(steps.ended, 0);
    steps.Update(0.02f);
    EXPECT_EQ(steps.ended, 1);
    EXPECT_FALSE(steps.rig.Shown(TestSupport::StepTestRig::kMask));
    // Clears the first run's count, so the second run can expect {1, 0, 0, 0} again.
    holder->SetProgressFromProtocol({});
  }
}

}  // namespace

// The first tutorial's achievement steps: the window's tab once it has appeared, the delayed word, and the
// exit that pays the talk once, sends its two requests in turn and then closes the window.
#include "tutorial/steps/achievement_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "achievements/localdata/daily_play_records.h"
#include "petroom/increase_pet_intimacy_holder.h"
#include "tutorial/step_test_rig.h"

namespace {

using Strings = std::vector<std::string>;
namespace Fakes = TutorialStepFakes;

struct AchievementStepsTest : ::testing::Test {
  TestSupport::StepTestRig steps;
};

TEST_F(AchievementStepsTest, OpenAchievementWaitsForTheWindowThenTurnsToTheBubbleGameTab) {
  auto handler = steps.Faked<GameLogic::AchievementSystem::AchievementHandler, Fakes::AchievementHandler>();
  steps.Play("OpenAchievement", true);
  EXPECT_EQ(steps.rig.Calls(), Strings{"AchievementHandler.OpenAchievementUIAfterReceiveFromServer"});
  EXPECT_FALSE(steps.PressTouch());
  handler->Appear();
  ASSERT_TRUE(steps.PressTouch());
  EXPECT_EQ(steps.ended, 1);
  EXPECT_EQ(steps.rig.Calls(), (Strings{"AchievementHandler.SwitchToAchievementTag(3)",
                                        "AchievementHandler.DisposePanelAppearedEvent"}));
  EXPECT_FALSE(steps.rig.Shown(TestSupport::StepTestRig::kTouch));
}

TEST_F(AchievementStepsTest, DelayAppearAchievementConversationShowsItsGuidesASecondLater) {
  steps.Play("DelayAppearAchievementConversation");
  EXPECT_FALSE(steps.rig.Shown(TestSupport::StepTestRig::kMask));
  steps.Update(0.99f);
  EXPECT_FALSE(steps.rig.Shown(TestSupport::StepTestRig::kMask));
  steps.Update(0.02f);
  ASSERT_TRUE(steps.PressMask());
  EXPECT_EQ(steps.ended, 1);
  EXPECT_FALSE(steps.rig.Shown(TestSupport::StepTestRig::kMask));
}

// A pending gain of 200 and a setting of 50: 250 to send; a second touch repeats nothing; the window closes
// only after both requests have answered.
TEST_F(AchievementStepsTest, ExitAchievementPaysOnceAndClosesTheWindowAfterBothRequests) {
  auto intimacy = steps.rig.Get<GameLogic::PetRoomSystem::IncreasePetIntimacyHolder>();
  auto daily = steps.rig.Get<GameLogic::AchievementSystem::IDailyPetBubbleGameLocalTxtHolder>();
  auto addIntimacy =
      steps.Faked<GameNetwork::AddPlayerPetIntimacyQueueCommand, Fakes::AddPlayerPetIntimacyQueueCommand>();
  auto interaction = steps.Faked<GameNetwork::AddPetInteractiveCountRecordQueueCommand,
                                 Fakes::AddPetInteractiveCountRecordQueueCommand>();
  intimacy->AddIntimacy(200);
  steps.Play("ExitAchievement", true);
  ASSERT_TRUE(steps.PressTouch());
  ASSERT_TRUE(steps.PressTouch());
  EXPECT_EQ(steps.rig.Calls(),
            (Strings{"SelectedPetAwardCreditStatusTimer.Start", "AddPlayerPetIntimacyQueueCommand.Execute"}));
  EXPECT_EQ(intimacy->GetIncreaseIntimacyAmount(), 250);
  EXPECT_EQ(daily->GetBubbleGameTimes(GameNetwork::PetBubbleGameType::TalkingGame), 1);
  addIntimacy->Answer();
  EXPECT_EQ(steps.rig.Calls(), Strings{"AddPetInteractiveCountRecordQueueCommand.Execute"});
  EXPECT_EQ(steps.ended, 0);
  interaction->Answer();
  EXPECT_EQ(steps.rig.Calls(), Strings{"AchievementHandler.HideAchievementPanel"});
  EXPECT_EQ(steps.ended, 1);
  EXPECT_FALSE(steps.rig.Shown(TestSupport::StepTestRig::kTouch));
}

}  // namespace

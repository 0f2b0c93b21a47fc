// The pin-ball section's steps: the select-game panel and the room, the coins counted up before the first
// shot, shots only while the table is ready, the leave dialog and the statement kept for later.
#include "tutorial/steps/pin_ball_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tutorial/step_test_rig.h"

namespace {

using Strings = std::vector<std::string>;
namespace Fakes = TutorialStepFakes;

struct PinBallStepsTest : ::testing::Test {
  std::shared_ptr<Fakes::PinBallGameFacade> Table() {
    return steps.Faked<GameLogic::PinBall::PinBallGameFacade, Fakes::PinBallGameFacade>();
  }
  TestSupport::StepTestRig steps;
};

// Each touch and the seconds after it to the step's end.
TEST_F(PinBallStepsTest, EachStepsTouchMakesItsCallsAndItEndsAfterItsDelay) {
  struct Case {
    const char* name;
    Strings onStart, onPress;
    float endsAfter;
  };
  const Case cases[] = {
      {"ClickSelectGameButton", {"PetRoomUISwitcher.OpenPetRoomUI"}, {"SelectGameFacade.Show"}, 1.2f},
      {"EnterPinBallGame",
       {},
       {"SelectGameFacade.Hide", "SwitchRoomFacade.EnterPinBallRoom",
        "PinBallGameFacade.StartGameWithTutorial"},
       1.5f},
      {"PressExistPinBallGameButton",
       {},
       {"PinBallGameFacade.ShowLeaveGameDialog", "TimeScaleConsole.StartTime"},
       1.0f},
      {"PressExitPinBallGameConfirmButton",
       {},
       {"PinBallGameFacade.HideAllDialog", "PinBallGameFacade.LeaveGameWithTutorial",
        "GameResultStatementFacade.SetGameResult(420)", "GameResultStatementFacade.ExecuteTutorialResult"},
       2.5f},
      {"PressExitPinBallGameResultButton",
       {},
       {"GameResultStatementFacade.LeaveGameResultWithTutorial", "TouchScreenSwitcher.CloseTouch"},
       0.0f},
  };
  Table()->result.WinScore = 420;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    steps.Play(c.name, true);
    EXPECT_EQ(steps.rig.Calls(), c.onStart);
    steps.Update(5.0f);
    ASSERT_TRUE(steps.PressTouch());
    EXPECT_EQ(steps.rig.Calls(), c.onPress);
    EXPECT_FALSE(steps.rig.Shown(TestSupport::StepTestRig::kTouch));
    if (c.endsAfter > 0) {
      EXPECT_EQ(steps.ended, 0);
      steps.Update(c.endsAfter - 0.01f);
      EXPECT_EQ(steps.ended, 0);
      steps.Update(0.02f);
    }
    EXPECT_EQ(steps.ended, 1);
  }
}

// From 500 coins by 1000: the credit counts up to exactly 1500 before the first guide; then three shots, each
// waiting for the table to be ready, and the step ends after the third ball is back without a guide again.
TEST_F(PinBallStepsTest, PlayPinBallGameCountsTheCoinsUpThenTakesTheSetShotsWhileReady) {
  auto table = Table();
  auto countUp = steps.rig.Get<GameLogic::AdsSystem::AdditionNumberEffectHandler>();
  steps.Play("PlayPinBallGame", true);
  EXPECT_FALSE(steps.rig.Shown(TestSupport::StepTestRig::kTouch));
  for (int frame = 0; frame < 60 && countUp->IsPlaying(); ++frame) {
    countUp->OnUpdate(1.0f / 60);
    if (countUp->IsPlaying()) {
      EXPECT_FALSE(steps.rig.Shown(TestSupport::StepTestRig::kTouch));
    }
  }
  ASSERT_FALSE(table->credits.empty());
  EXPECT_EQ(table->credits.back(), 1500);
  EXPECT_GE(table->credits.size(), 30u);  // every frame of a count of at least half a second
  EXPECT_EQ(steps.rig.Calls(), Strings{"PinBallGameFacade.PlayShootButtonAnim"});
  for (int shot = 1; shot <= 3; ++shot) {
    SCOPED_TRACE(shot);
    // A press while a ball is in play is ignored.
    table->ready = false;
    ASSERT_TRUE(steps.PressTouch());
    EXPECT_EQ(steps.rig.Calls(), Strings{});
    table->ready = true;
    ASSERT_TRUE(steps.PressTouch());
    EXPECT_EQ(steps.rig.Calls(),
              (Strings{"PinBallGameFacade.StopShootButtonAnim", "PinBallGameFacade.ShotBall"}));
    EXPECT_FALSE(steps.rig.Shown(TestSupport::StepTestRig::kTouch));
    // The ball in play for three polls of half a second.
    table->ready = false;
    steps.Update(0.5f);
    steps.Update(0.5f);
    steps.Update(0.5f);
    EXPECT_FALSE(steps.rig.Shown(TestSupport::StepTestRig::kTouch));
    table->ready = true;
    steps.Update(0.49f);
    EXPECT_EQ(steps.ended, 0);
    steps.Update(0.02f);
    if (shot < 3) {
      EXPECT_TRUE(steps.rig.Shown(TestSupport::StepTestRig::kTouch));
      EXPECT_EQ(steps.rig.Calls(), Strings{"PinBallGameFacade.PlayShootButtonAnim"});
    }
  }
  EXPECT_EQ(steps.ended, 1);
  EXPECT_FALSE(steps.rig.Shown(TestSupport::StepTestRig::kTouch));
  EXPECT_EQ(steps.rig.Calls(), Strings{});
}

}  // namespace

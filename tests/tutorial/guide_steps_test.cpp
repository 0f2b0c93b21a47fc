// The guide-only steps: each waits for its one press, makes its calls into the room in order, and closes or
// keeps its guides.
#include "tutorial/steps/guide_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/console.h"
#include "tutorial/step_test_rig.h"
#include "tutorial/tutorial_services.h"
#include "ui/cameras/pet_camera.h"

namespace {

using GameLogic::TutorialSystem::TutorialProgressRecorder;
using GameLogic::TutorialSystem::TutorialSection;
using Strings = std::vector<std::string>;

struct GuideStepsTest : ::testing::Test {
  TestSupport::StepTestRig steps;
};

TEST_F(GuideStepsTest, EachStepEndsOnItsPressWithItsCallsInOrder) {
  struct Case {
    const char* name;
    bool touch;  // else the mask
    Strings calls;
    bool guidesStay;
  };
  const Case cases[] = {
      {"Info", false, {}, false},
      {"PressAchievementButton", true, {}, false},
      {"OpenPet", true, {"SelectPetFacade.SelectPet(0)"}, true},
      {"PressInteractive", true, {}, true},
      {"CloseTargetUI", true, {}, true},
      {"ExitMileStoneTutorial", true, {"MileStoneAwardWithdrawal.WithDrawTutorialAward"}, false},
      {"OpenMileStone",
       true,
       {"MileStoneFacade.OpenMileStoneUI", "ActivityButtonFacade.OpenFreeMoveCameraMode"},
       false},
      {"OpenFacilityMode",
       true,
       {"GameCurrencyDisplayer.HideAllCurrency", "ActivityButtonPresenter.EnterFacilityMode",
        "PetCardPresenter.Close", "TouchScreenSwitcher.CloseTouch", "RollingPetPresenter.UnlockRolling"},
       false},
      {"FinishFirstTutorial",
       false,
       {"CameraSwitcher.UnFocusPetHead", "AnnouncementFacade.ShowAnnouncementAfterTutorial",
        "PetBubbleFacade.StartBubbleTimer", "SelectedPetAwardCreditStatusTimer.Start"},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    steps.Play(c.name, c.touch);
    const char* guide = c.touch ? TestSupport::StepTestRig::kTouch : TestSupport::StepTestRig::kMask;
    // The other guide's press and the frames before the press end nothing.
    if (c.touch)
      steps.rig.Get<GameLogic::TutorialSystem::SpotLightHintPresenter>()->InvokeOnClickFullScreen();
    steps.Update(10.0f);
    EXPECT_EQ(steps.ended, 0);
    EXPECT_EQ(steps.rig.Calls(), Strings{});
    ASSERT_TRUE(steps.rig.Click(guide));
    EXPECT_EQ(steps.ended, 1);
    EXPECT_EQ(steps.rig.Calls(), c.calls);
    EXPECT_EQ(steps.rig.Shown(guide), c.guidesStay);
  }
}

TEST_F(GuideStepsTest, InfoWritesItsLineOnTheConsole) {
  steps.Play("Info");
  EXPECT_TRUE(steps.rig.Get<Engine::Console>()->Contains("info step"));
}

// The facility step records its section as completed, which also ends the running first tutorial.
TEST_F(GuideStepsTest, OpenFacilityModeCompletesTheFacilitySectionDuringTheBubbleGameSection) {
  auto progress = steps.rig.Get<TutorialProgressRecorder>();
  progress->StartSection(TutorialSection::BubbleGame);
  steps.Play("OpenFacilityMode", true);
  ASSERT_TRUE(steps.PressTouch());
  EXPECT_TRUE(progress->IsSectionCompleted(TutorialSection::InstallFacility));
  EXPECT_FALSE(progress->IsTeaching());
}

TEST_F(GuideStepsTest, FinishFirstTutorialGivesTheCameraBackToThePlayer) {
  auto camera = steps.rig.Get<GameUI::PetCamera>();
  camera->DisablePlayerControl();
  steps.Play("FinishFirstTutorial");
  EXPECT_FALSE(camera->IsPlayerControlEnabled());
  ASSERT_TRUE(steps.PressMask());
  EXPECT_TRUE(camera->IsPlayerControlEnabled());
}

// "Delay" with a spotlight: the mask shown for the one frame takes no press, the next update ends it.
TEST_F(GuideStepsTest, DelayIgnoresTheMaskAndEndsAtTheNextUpdate) {
  steps.Play("Delay");
  ASSERT_TRUE(steps.PressMask());
  EXPECT_EQ(steps.ended, 0);
  steps.Update(0.0f);
  EXPECT_EQ(steps.ended, 1);
}

// No step name plays the facility section's closing guide: started by itself, its mask press from an
// earlier step is dropped and its own press closes the guides and ends it.
TEST_F(GuideStepsTest, ExitInstallFacilityEndsOnItsOwnMaskPress) {
  auto step = steps.rig.Get<GameLogic::TutorialSystem::ExitInstallFacilityTutorialTeachingStep>();
  auto mask = steps.rig.Get<GameLogic::TutorialSystem::SpotLightHintPresenter>();
  int earlier = 0;
  int ended = 0;
  mask->RegisterOnClickFullScreen([&] { ++earlier; });
  step->SetStepData(TestSupport::Step("", true));
  step->RegisterOnExecuteEnd([&] { ++ended; });
  step->Active();
  EXPECT_TRUE(steps.rig.Shown(TestSupport::StepTestRig::kMask));
  step->OnUpdate(10.0f);
  EXPECT_EQ(ended, 0);
  ASSERT_TRUE(steps.PressMask());
  EXPECT_EQ(earlier, 0);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(steps.rig.Shown(TestSupport::StepTestRig::kMask));
  EXPECT_EQ(steps.rig.Calls(), Strings{});
}

}  // namespace

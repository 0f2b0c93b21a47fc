// The gacha room's steps: the delayed guides, the room opened locked, the one turn locked again as it ends,
// the allocation dialog, and leaving with the award card; the card's close in the slot-game section.
#include "tutorial/steps/gacha_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tutorial/step_test_rig.h"

namespace {

using Strings = std::vector<std::string>;
using TestSupport::StepTestRig;

struct GachaStepsTest : ::testing::Test {
  TestSupport::StepTestRig steps;
};

TEST_F(GachaStepsTest, EachStepsTouchMakesItsCallsAndItEndsAfterItsDelay) {
  struct Case {
    const char* name;
    float guidesAfter;
    Strings onPress;
    float endsAfter;
    bool guidesStay;
  };
  const Case cases[] = {
      {"PressGaShaPonButton",
       1.0f,
       {"GaShaPonFacade.OpenGaShaPonRoomUI", "GaShaPonFacade.DisableChangePanelWithTutorial",
        "GameCurrencyDisplayer.EnterGaShaPonRoom"},
       0.0f,
       true},
      {"PressDrawApparelButton",
       0.0f,
       {"AllocationTipPresenter.InitializeAllPet", "AllocationTipPresenter.SelectedPet(0)",
        "AllocationTipPresenter.Show"},
       1.0f,
       false},
      {"PressSpecialCardButton",
       0.0f,
       {"GaShaPonFacade.ExitGaShaPonRoomWithTutorial", "ApparelSpecialAwardCardPresenter.Close",
        "GameCurrencyDisplayer.EnterPetRoom", "TouchScreenSwitcher.CloseTouch"},
       0.0f,
       true},
      {"CloseApparelUI", 1.0f, {"ApparelSpecialAwardCardPresenter.Close"}, 0.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    steps.Play(c.name, true);
    if (c.guidesAfter > 0) {
      EXPECT_FALSE(steps.PressTouch());
      steps.Update(c.guidesAfter - 0.01f);
      EXPECT_FALSE(steps.rig.Shown(StepTestRig::kTouch));
      steps.Update(0.02f);
    }
    EXPECT_EQ(steps.rig.Calls(), Strings{});
    ASSERT_TRUE(steps.PressTouch());
    EXPECT_EQ(steps.rig.Calls(), c.onPress);
    EXPECT_EQ(steps.rig.Shown(StepTestRig::kTouch), c.guidesStay);
    if (c.endsAfter > 0) {
      EXPECT_EQ(steps.ended, 0);
      steps.Update(c.endsAfter - 0.01f);
      EXPECT_EQ(steps.ended, 0);
      steps.Update(0.02f);
    }
    EXPECT_EQ(steps.ended, 1);
  }
}

// The turn's end between 0.51 and 0.52 seconds after the press meets the carousel locked again twice over;
// the step ends 1.5 seconds after the press.
TEST_F(GachaStepsTest, ChangeGaShaPonPageLocksTheCarouselAgainAsItsTurnEnds) {
  steps.Play("ChangeGaShaPonPage", true);
  EXPECT_FALSE(steps.rig.Shown(StepTestRig::kTouch));
  steps.Update(1.19f);
  EXPECT_FALSE(steps.rig.Shown(StepTestRig::kTouch));
  steps.Update(0.02f);
  ASSERT_TRUE(steps.PressTouch());
  EXPECT_EQ(steps.rig.Calls(), Strings{"GaShaPonFacade.CalledTurnRightTriggerWithTutorial"});
  EXPECT_FALSE(steps.rig.Shown(StepTestRig::kTouch));
  steps.Update(0.505f);
  EXPECT_EQ(steps.rig.Calls(), Strings{});
  steps.Update(0.01f);
  EXPECT_EQ(steps.rig.Calls(), Strings{"GaShaPonFacade.DisableChangePanelWithTutorial"});
  steps.Update(0.004f);
  EXPECT_EQ(steps.rig.Calls(), Strings{});
  steps.Update(0.01f);
  EXPECT_EQ(steps.rig.Calls(), Strings{"GaShaPonFacade.DisableChangePanelWithTutorial"});
  steps.Update(0.96f);
  EXPECT_EQ(steps.ended, 0);
  steps.Update(0.02f);
  EXPECT_EQ(steps.ended, 1);
}

}  // namespace

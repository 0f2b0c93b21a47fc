// The gacha room's steps: the delayed guides, the room opened locked, the one turn locked again as it ends,
// the allocation dialog, the scripted unbox and its award card, and leaving with the card; the card's close
// in the slot-game section.
#include "tutorial/steps/gacha_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shop/draw_goods_setting_table.h"
#include "support/captured_log.h"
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

// The confirm closes the dialog and opens the capsule of the machine charging goods 13000; the 2-second
// unbox gives way to the gift's card, and the step ends 1.7 + 0.7 seconds later, 4.4 after the press.
TEST_F(GachaStepsTest, PressAllocationConfirmButtonUnboxesTheGiftAndShowsItsCard) {
  steps.Play("PressAllocationConfirmButton", true);
  EXPECT_EQ(steps.rig.Calls(), Strings{});
  ASSERT_TRUE(steps.PressTouch());
  EXPECT_EQ(steps.rig.Calls(),
            (Strings{"AllocationTipPresenter.Hide", "DrawUnboxPresenter.SetSpriteData(Upper,Lower)",
                     "DrawUnboxPresenter.Show"}));
  EXPECT_FALSE(steps.rig.Shown(StepTestRig::kTouch));
  steps.Update(1.99f);
  EXPECT_EQ(steps.rig.Calls(), Strings{});
  steps.Update(0.02f);
  // Apparel (5), the hat's three stars (2), not exchanged.
  EXPECT_EQ(steps.rig.Calls(),
            (Strings{"DrawUnboxPresenter.Hide",
                     "ApparelSpecialAwardCardPresenter.PerformanceSpecialAward(Straw hat,hat,5,2,false)"}));
  steps.Update(2.37f);
  EXPECT_EQ(steps.ended, 0);
  steps.Update(0.02f);
  EXPECT_EQ(steps.ended, 1);
  EXPECT_EQ(steps.rig.Calls(), Strings{});
}

// A machine table without the tutorial's goods still opens a capsule, without pictures, and says why.
TEST_F(GachaStepsTest, PressAllocationConfirmButtonWithoutItsMachineOpensABlankCapsule) {
  TestSupport::CapturedLog log;
  auto table = steps.rig.Get<GameLogic::IAPSystem::DrawGoodsSettingTable>();
  *table = GameLogic::IAPSystem::DrawGoodsSettingTable();
  steps.Play("PressAllocationConfirmButton", true);
  ASSERT_TRUE(steps.PressTouch());
  EXPECT_EQ(steps.rig.Calls(), (Strings{"AllocationTipPresenter.Hide", "DrawUnboxPresenter.SetSpriteData(,)",
                                        "DrawUnboxPresenter.Show"}));
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, "no gacha machine charges goods 13000"), 1);
  steps.Update(4.5f);
  EXPECT_EQ(steps.ended, 1);
}

}  // namespace

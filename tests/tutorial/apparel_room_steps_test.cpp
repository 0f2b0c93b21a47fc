// The apparel room's steps: the gift apparel alone in the first cat's head bag, the room entered, the hat
// worn on the selected cat with its popup, and the end 0.3 s after the popup.
#include "tutorial/steps/apparel_room_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apparel/apparel_bag.h"
#include "tutorial/step_test_rig.h"

namespace {

using Strings = std::vector<std::string>;
using TestSupport::StepTestRig;

struct ApparelRoomStepsTest : ::testing::Test {
  TestSupport::StepTestRig steps;
};

// The three pairs of names play the same steps.
TEST_F(ApparelRoomStepsTest, OpenApparelRoomPutsTheGiftInTheHeadBagUnderBothNames) {
  auto bag = steps.rig.Get<GameLogic::ApparelSystem::PetApparelBagProtocolHolder>();
  for (const char* name : {"OpenApparelRoom", "PressEnterApparelRoomButton"}) {
    SCOPED_TRACE(name);
    bag->SetApparelBag(0, GameLogic::ApparelSystem::ApparelType::Head, {3, 4});
    steps.Play(name, true);
    ASSERT_TRUE(steps.PressTouch());
    EXPECT_EQ(steps.rig.Calls(), Strings{"ApparelRoomFacade.EnterRoom"});
    EXPECT_EQ(bag->GetApparelBag(0, GameLogic::ApparelSystem::ApparelType::Head), std::vector<int>{10001});
    EXPECT_FALSE(steps.rig.Shown(StepTestRig::kTouch));
    steps.Update(0.99f);
    EXPECT_EQ(steps.ended, 0);
    steps.Update(0.02f);
    EXPECT_EQ(steps.ended, 1);
  }
}

// A popup of 1.5 seconds: closed then, the step ends 1.8 seconds after the press.
TEST_F(ApparelRoomStepsTest, DressUpApparelWearsTheHatAndEndsAfterThePopup) {
  steps.rig.Get<GameLogic::ApparelSystem::PetApparelBagProtocolHolder>()->SetApparelBag(
      0, GameLogic::ApparelSystem::ApparelType::Head, {10001});
  for (const char* name : {"DressUpApparel", "PressApparelButton"}) {
    SCOPED_TRACE(name);
    steps.Play(name, true);
    ASSERT_TRUE(steps.PressTouch());
    EXPECT_EQ(
        steps.rig.Calls(),
        (Strings{"ApparelUIPresenter.CloseAllSelectedApparelHint",
                 "PetCustomizeApparelUpdater.SetPetApparel(10001,0)",
                 "ApparelUIPresenter.OpenSelectedApparelHint(0)", "ApparelUIPresenter.CloseNewApparelHint(0)",
                 "NewApparelHintStatusHandler.UseApparelInData(4,0,10001)",
                 "ApparelUIPresenter.CloseNewApparelTypeHint(0)",
                 "ApparelUIPresenter.SetPopupMessage(Cat 4,Straw hat,{0} is wearing {1})",
                 "ApparelUIPresenter.OpenPopupMessage"}));
    steps.Update(1.49f);
    EXPECT_EQ(steps.rig.Calls(), Strings{});
    steps.Update(0.02f);
    EXPECT_EQ(steps.rig.Calls(), Strings{"ApparelUIPresenter.ClosePopupMessage"});
    steps.Update(0.28f);
    EXPECT_EQ(steps.ended, 0);
    steps.Update(0.02f);
    EXPECT_EQ(steps.ended, 1);
  }
}

}  // namespace

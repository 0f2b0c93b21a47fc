// The slot-game section's steps: the feed room with its scripted lamps and fixed boxes, the bet and the
// 7-second spin, the three boxes opened in turn, the level-up panel, and the way back with one star.
#include "tutorial/steps/slot_game_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/console.h"
#include "petroom/increase_pet_intimacy_holder.h"
#include "petroom/increase_pet_room_level_holders.h"
#include "petroom/statemachine/pet_room_status.h"
#include "tutorial/step_test_rig.h"
#include "tutorial/steps/teaching_pet_level_upgrade_handler.h"

namespace {

using Strings = std::vector<std::string>;
namespace Fakes = TutorialStepFakes;
using TestSupport::StepTestRig;

// The framework builds a new fixture for each test, so no call, binding or guide carries over
// between tests; the cases of one table do share a rig.
struct SlotGameStepsTest : ::testing::Test {
  TestSupport::StepTestRig steps;
};

TEST_F(SlotGameStepsTest, TheTouchStepsMakeTheirCallsInOrder) {
  struct Case {
    const char* name;
    Strings onPress;
    bool guidesStay;
  };
  const Case cases[] = {
      {"EnterFeedRoom",
       {"TreasureBoxGetterSwitchHandler.SwitchToFixedTreasureBox",
        "SequenceAwardDrawerContentSelector.SetSelectSequenceLamp(0)",
        "SwitchRoomFacade.EnterFeedRoomWithoutEscapeObserver", "LittlePirrinGameFacade.StartGame"},
       true},
      {"Bet",
       {"BlockadeStartPresenter.Hide", "IncreaseAllPresenter.PlayClickIncreaseAllButtonSound",
        "BetAmountHandler.IncreaseAllBetsByOne"},
       false},
      {"ExitTreasureBox", {"OpenAwardBoxHandler.OnClickTreasurePanelNextButtonEvent"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    steps.Play(c.name, true);
    // Reading the log also empties it, so this empty list proves that the step called nothing
    // before its press, and no case sees the calls of the one before.
    EXPECT_EQ(steps.rig.Calls(), Strings{});
    ASSERT_TRUE(steps.PressTouch());
    EXPECT_EQ(steps.ended, 1);
    EXPECT_EQ(steps.rig.Calls(), c.onPress);
    EXPECT_EQ(steps.rig.Shown(StepTestRig::kTouch), c.guidesStay);
  }
  EXPECT_TRUE(steps.rig.Get<Engine::Console>()->Contains("bet step"));
}

// The spin starts on the touch with the scripted drawer; 7 seconds later the game is recorded and the step
// ends.
TEST_F(SlotGameStepsTest, GoSpinsTheScriptedDrawerAndRecordsTheGameSevenSecondsLater) {
  steps.Play("Go", true);
  ASSERT_TRUE(steps.PressTouch());
  EXPECT_EQ(steps.rig.Calls(),
            (Strings{"DrawerSwitchHandler.SwitchToSequenceDrawer", "GamblingFacade.StartDrawWheelAward"}));
  EXPECT_FALSE(steps.rig.Shown(StepTestRig::kTouch));
  // 6.99 and then 7.01 seconds bracket the delay, a hundredth on either side, so float rounding
  // cannot tip the result.
  steps.Update(6.99f);
  EXPECT_EQ(steps.ended, 0);
  EXPECT_EQ(steps.rig.Calls(), Strings{});
  steps.Update(0.02f);
  EXPECT_EQ(steps.ended, 1);
  EXPECT_EQ(steps.rig.Calls(), Strings{"TutorialStatementRecorder.RecordStatement"});
}

// One "EnterTreasureBox" then three "TreasureBox": boxes 0, 1 and 2, and the index then stays at 3.
TEST_F(SlotGameStepsTest, TheBoxStepsOpenTheThreeBoxesInTurnAfterTheBarHasStopped) {
  auto checkOut = steps.Faked<GameLogic::RewardSystem::OpenAwardBoxHandler, Fakes::OpenAwardBoxHandler>();
  auto index = steps.rig.Get<GameLogic::TutorialSystem::OpenTeachingTreasureBoxIndexHolder>();
  // Moves the index on first, so that the 0 read after Play shows the step resetting it.
  index->Progress();
  steps.Play("EnterTreasureBox");
  EXPECT_EQ(index->GetCurrentIndex(), 0);
  EXPECT_FALSE(steps.rig.Shown(StepTestRig::kMask));
  checkOut->StopBar();
  steps.Update(0.99f);
  EXPECT_FALSE(steps.rig.Shown(StepTestRig::kMask));
  steps.Update(0.02f);
  // The log is read for the first time since Play, so this fixes the order of the three calls but
  // not the moment of each.
  EXPECT_EQ(steps.rig.Calls(),
            (Strings{"OpenAwardBoxHandler.CloseSkipButton", "OpenAwardBoxHandler.ClearOnEndEvent",
                     "TreasureAwardAcquiredHandlerSwitcher.SwitchToLocalTreasureBuyer"}));
  ASSERT_TRUE(steps.PressMask());
  EXPECT_EQ(steps.ended, 1);
  // The fourth pass goes past the last box: pass 2 opens box 2 and moves the index to 3, pass 3
  // asks for box 3 and leaves the index at 3. The fake only logs, so that request opens nothing.
  for (int box = 0; box < 4; ++box) {
    SCOPED_TRACE(box);
    steps.Play("TreasureBox", true);
    ASSERT_TRUE(steps.PressTouch());
    EXPECT_EQ(steps.rig.Calls(),
              Strings{"TreasureBoxPanelPresenter.TryOpenBox(" + std::to_string(std::min(box, 3)) + ")"});
    // The index has already moved on at the press, before the step's one-second wait; the box
    // opened is the one read before the move.
    EXPECT_EQ(index->GetCurrentIndex(), std::min(box + 1, 3));
    steps.Update(0.99f);
    EXPECT_EQ(steps.ended, 0);
    steps.Update(0.02f);
    EXPECT_EQ(steps.ended, 1);
  }
}

TEST_F(SlotGameStepsTest, EnterPetLevelPanelExplainsThePanelOnceItsBarHasEnded) {
  auto panel =
      steps.Faked<GameLogic::RewardSystem::PetLevelUpPanelPresenter, Fakes::PetLevelUpPanelPresenter>();
  steps.Play("EnterPetLevelPanel");
  EXPECT_FALSE(steps.rig.Shown(StepTestRig::kMask));
  // No update comes between the bar's end and the press, so the mask must appear within EndBar,
  // without the second that EnterTreasureBox waits.
  panel->EndBar();
  ASSERT_TRUE(steps.PressMask());
  EXPECT_EQ(steps.rig.Calls(), Strings{"PetLevelUpPanelPresenter.ClearProgressEndEvent"});
  EXPECT_EQ(steps.ended, 1);
  EXPECT_TRUE(steps.rig.Shown(StepTestRig::kMask));
}

// One star whatever the levels; the selected cat gets the pending gain on the client; then normal play.
TEST_F(SlotGameStepsTest, ExitPetLevelPanelSetsOneStarLevelsTheCatAndRestoresNormalPlay) {
  // The gain must be pending before the press; it comes back as the 450 in
  // IncreasePetIntimacy(4,450), with pet 4 from the selection bound with the fakes.
  steps.rig.Get<GameLogic::PetRoomSystem::IncreasePetIntimacyHolder>()->AddIntimacy(450);
  steps.Play("ExitPetLevelPanel", true);
  ASSERT_TRUE(steps.PressTouch());
  // The card is switched off first and on again last, so the reset, the gain and the three
  // switches all fall between.
  EXPECT_EQ(steps.rig.Calls(),
            (Strings{"ApparelSpecialAwardCardPresenter.SetActive(false)",
                     "ResetLittlePirrinGameFacade.ResetGameStateAfterLeaveLittlePirrinGame",
                     "TeachingPetLevelUpgradeHandler.IncreasePetIntimacy(4,450)",
                     "DrawerSwitchHandler.SwitchToNormalDrawer",
                     "TreasureBoxGetterSwitchHandler.SwitchToLevelTreasureBox",
                     "TreasureAwardAcquiredHandlerSwitcher.SwitchToNetworkTreasureBoxBuyer",
                     "ApparelSpecialAwardCardPresenter.SetActive(true)"}));
  // The star count and the room status go through real objects and leave no entry in the log, so
  // they are read back directly.
  EXPECT_EQ(steps.rig.Get<GameLogic::PetRoomSystem::IncreasePetStartHolder>()->GetObtainStarAmount(), 1);
  EXPECT_TRUE(steps.rig.Get<GameLogic::PetRoomSystem::PetRoomStatusModel>()->IsExist(
      GameLogic::PetRoomSystem::PetRoomStatusEnum::RoomLevelUp));
  EXPECT_EQ(steps.ended, 1);
}

}  // namespace

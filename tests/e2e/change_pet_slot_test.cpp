// Buying a slot and moving a cat into it through the slot-change panel, in the running game, and what a
// restart keeps of both.
#include <gtest/gtest.h>

#include <string>

#include "catgame_process.h"

namespace {

// Cuts from the last scene marker to the end, so earlier screens cannot affect a search. Output
// without the marker makes substr throw, because rfind then returns npos.
std::string LastScreen(const std::string& output) { return output.substr(output.rfind("--- scene Main")); }

// Both runs share one session, so the second reads what the first saved. Buying slot 2 for 1000
// coins leaves 2000. The slot 3 offer, also 2000, is cancelled, so the restart has to show the
// same 2000.
TEST(ChangePetSlotTest, ABoughtSlotAndACatMovedThroughThePanelSurviveARestart) {
  E2E::CatgameSession session;
  auto first = session.RunScript(E2E::EnterMainSceneScript() +
                                 "click DownloadConfirmView.downloadButton_\n"
                                 "wait 2\n"
                                 // Slot 2 bought for coins: its click now opens the panel for an empty slot.
                                 "click PetSlotButton2.uiButtonView_\n"
                                 "wait 0.5\n"
                                 "expect UnlockTipView/currencyText_: 1000\n"
                                 "click UnlockTipView.confirmButtonView_\n"
                                 "wait 3\n"
                                 "expect currencies: coins 2000\n"
                                 // Slot 3 is the next locked one: its click offers it for 2000 coins.
                                 "click PetSlotButton3.uiButtonView_\n"
                                 "wait 0.5\n"
                                 "expect UnlockTipView/currencyText_: 2000\n"
                                 "click UnlockTipView.cancelButtonView_\n"
                                 "wait 0.5\n"
                                 "click PetSlotButton2.uiButtonView_\n"
                                 "wait 0.5\n"
                                 "expect ChangePetSlotView/petAmountText_: 1/8\n"
                                 "click ChangePetSlotView.cancelButton_\n"
                                 "wait 0.5\n"
                                 // Cat 0 moved into the empty slot 1.
                                 "click PetSlotButton1.uiButtonView_\n"
                                 "wait 0.5\n"
                                 "click ChangePetSlotContentView0.clickButton_\n"
                                 "click ChangePetSlotView.confirmButton_\n"
                                 "wait 4\n"
                                 "expect cat Pet1: slot 1\n"
                                 "show\n"
                                 "quit\n");
  ASSERT_EQ(first.exitCode, 0) << first.output << first.errors;
  // The listing names the moved cat Pet1 in slot 1, so a remaining Pet0 would mean that the old
  // slot was not emptied.
  EXPECT_EQ(LastScreen(first.output).find("cat Pet0"), std::string::npos) << first.output;

  // The account already exists, so passing false leaves out the login confirmation click, and the
  // script has no download click either. With no extra arguments, RunScript reuses the server data
  // copy made for the first run. The count of 1/8, also expected before the move, shows that the
  // cat was moved and not duplicated.
  auto second = session.RunScript(E2E::EnterMainSceneScript(false) +
                                  "wait 3\n"
                                  "expect cat Pet1: slot 1\n"
                                  "expect currencies: coins 2000\n"
                                  "click PetSlotButton2.uiButtonView_\n"
                                  "wait 0.5\n"
                                  "expect ChangePetSlotView/petAmountText_: 1/8\n"
                                  "show\n"
                                  "quit\n");
  ASSERT_EQ(second.exitCode, 0) << second.output << second.errors;
  // Checked again after the restart, since the first run's screen alone does not show that the
  // emptied slot was saved.
  EXPECT_EQ(LastScreen(second.output).find("cat Pet0"), std::string::npos) << second.output;
}

}  // namespace

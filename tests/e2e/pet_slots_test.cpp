// The cat strip in the running game: one button per room slot, addressed by its slot.
#include <gtest/gtest.h>

#include "catgame_process.h"

namespace {

// After the loading a new player's strip lists the buttons of page 0 by slot.
TEST(PetSlotsTest, TheStripListsTheSlotButtonsOfTheFirstPage) {
  E2E::CatgameSession session;
  auto run = session.RunScript(E2E::EnterMainSceneScript() +
                               "click DownloadConfirmView.downloadButton_\n"
                               "wait 2\n"
                               "expect PetSlotButton0/uiButtonView_\n"
                               "expect PetSlotButton4/uiButtonView_\n"
                               "show\n"
                               "quit\n");
  ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
  const std::string last = run.output.substr(run.output.rfind("--- scene Main"));
  for (int slot = 0; slot < 5; ++slot)
    EXPECT_NE(last.find("PetSlotButton" + std::to_string(slot) + "/uiButtonView_"), std::string::npos)
        << slot;
  // The selected cat's coin-yield button stands above the strip.
  EXPECT_NE(last.find("button PetRoomRoot/PetRoomCanvas/SelectPetView/awardCreditButton_"), std::string::npos)
      << last;
}

// A click on slot 0 selects its cat: the panel shows the cat's level and name.
TEST(PetSlotsTest, AClickOnSlotZeroShowsTheCatsLevelAndName) {
  E2E::CatgameSession session;
  auto run = session.RunScript(E2E::EnterMainSceneScript() +
                               "click DownloadConfirmView.downloadButton_\n"
                               "wait 2\n"
                               "click PetSlotButton0.uiButtonView_\n"
                               "wait 1\n"
                               "expect SelectPetView/levelTxt_: Lv.1\n"
                               "show\n"
                               "quit\n");
  ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
  const std::string last = run.output.substr(run.output.rfind("--- scene Main"));
  const std::string label = "SelectPetView/petName_: ";
  const std::size_t at = last.find(label);
  ASSERT_NE(at, std::string::npos) << last;
  const std::string name = last.substr(at + label.size(), last.find('\n', at) - at - label.size());
  EXPECT_FALSE(name.empty()) << last;
}

// The activity menu opens on selecting cat 0 only once it is level 2: the local server runs on a copy of
// its rules that starts the cats at the level of the case.
TEST(PetSlotsTest, SelectingCatZeroShowsTheActivityMenuFromLevelTwo) {
  for (int level : {1, 2}) {
    E2E::CatgameSession session;
    auto run = session.RunScript(E2E::EnterMainSceneScript() +
                                     "click DownloadConfirmView.downloadButton_\n"
                                     "wait 2\n"
                                     "click PetSlotButton0.uiButtonView_\n"
                                     "wait 1\n"
                                     "expect SelectPetView/levelTxt_: Lv." +
                                     std::to_string(level) +
                                     "\n"
                                     "show\n"
                                     "quit\n",
                                 session.StartCatsAtLevel(level));
    ASSERT_EQ(run.exitCode, 0) << level << "\n" << run.output << run.errors;
    const std::string last = run.output.substr(run.output.rfind("--- scene Main"));
    const bool menu = last.find("ActivityMenuView/interactButton") != std::string::npos;
    EXPECT_EQ(menu, level >= 2) << level << "\n" << last;
    if (level >= 2) {
      for (const char* button : {"enterApparelRoomButton_", "switchPetButton_", "exitActivityMenuButton_"})
        EXPECT_NE(last.find(std::string("ActivityMenuView/") + button), std::string::npos) << button;
    }
  }
}

}  // namespace

// The pet room through the built game: its screen after the loading, and the settings window opened from
// its function bar and closed again.
#include <gtest/gtest.h>

#include <string>

#include "catgame_process.h"

using E2E::CatgameSession;

namespace {

// Element names under FunctionUIView, appended to its path in the test. Each one listed must be on
// screen; further buttons in the bar would not fail the test.
const char* const kBarButtons[] = {"facilityButton_",     "shopButton_",        "dailyRewardButton_",
                                   "achievementButton_",  "settingUIButton_",   "announcementButton_",
                                   "gaShaPonRoomButton_", "advertisingButton_", "takePhotoButton_",
                                   "seasonPassButton_"};

// The script shows the screen twice, before the window opens and after it closes. The checks pick
// those screens by position, so another show placed earlier would shift the indexes.
TEST(PetRoomE2E, TheRoomShowsItsFunctionBarAndItsSettingsButtonOpensAndClosesTheWindow) {
  CatgameSession session;
  auto run = session.RunScript(E2E::EnterMainSceneScript() +
                               "click DownloadConfirmView.downloadButton_\n"
                               "wait 1\n"
                               "expect canvas PetRoomRoot/PetRoomCanvas (order 1)\n"
                               "show\n"
                               "click FunctionUIView.settingUIButton_\n"
                               "expect button PetRoomRoot/PetRoomCanvas/SettingUIView/exitButton_\n"
                               "click SettingUIView.exitButton_\n"
                               "show\n"
                               "quit\n");
  ASSERT_EQ(run.exitCode, 0) << Describe(run);
  const std::string room = Screen(run, 0);
  // For shopButton_ the text looked for is "button
  // PetRoomRoot/PetRoomCanvas/FunctionUIView/shopButton_". A failure prints the button's name
  // first, as all of them share this one check.
  for (const char* button : kBarButtons)
    EXPECT_NE(room.find(std::string("button PetRoomRoot/PetRoomCanvas/FunctionUIView/") + button),
              std::string::npos)
        << button << "\n"
        << Describe(run);
  const std::string back = Screen(run, 1);
  // The window must be gone and the button that opened it listed again.
  EXPECT_EQ(back.find("SettingUIView"), std::string::npos) << Describe(run);
  EXPECT_NE(back.find("button PetRoomRoot/PetRoomCanvas/FunctionUIView/settingUIButton_"), std::string::npos)
      << Describe(run);
  // Checked apart from the exit code, so an exception that is only reported on the error stream
  // fails the test too.
  EXPECT_EQ(run.errors.find("Exception"), std::string::npos) << Describe(run);
}

}  // namespace

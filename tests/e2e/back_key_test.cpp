// The back key through the built game: it closes the settings window, then asks whether to quit.
#include <gtest/gtest.h>

#include <string>

#include "catgame_process.h"

using E2E::CatgameSession;

namespace {

// The way into the main scene: the login page's enter button, then the download dialog's button, which a
// player must press before the room takes touches. The run's cats start at level 3, past the tutorial
// that would hold the back key, so the announcement board and the day's login reward come first.
const std::string kEnterMain = E2E::EnterMainSceneScript() +
                               "wait 1\n"
                               "click DownloadConfirmView.downloadButton_\n"
                               "wait 2\n" +
                               E2E::kPastTheBoard;

TEST(BackKeyE2E, ClosesTheSettingsWindowThenOpensAndClosesTheQuitDialog) {
  CatgameSession session;
  auto run = session.RunScript(kEnterMain +
                                   "click FunctionUIView.settingUIButton_\n"
                                   "expect button PetRoomRoot/PetRoomCanvas/SettingUIView/exitButton_\n"
                                   "back\n"
                                   "show\n"
                                   "back\n"
                                   "expect button GameLogicControllerCanvas/ExitGameView/cancelButton_\n"
                                   "back\n"
                                   "show\n"
                                   "quit\n",
                               session.StartCatsAtLevel(3));
  ASSERT_EQ(run.exitCode, 0) << Describe(run);
  const std::string settingsClosed = Screen(run, 0);
  EXPECT_EQ(settingsClosed.find("SettingUIView"), std::string::npos) << Describe(run);
  EXPECT_EQ(settingsClosed.find("ExitGameView"), std::string::npos) << Describe(run);
  EXPECT_NE(settingsClosed.find("FunctionUIView/settingUIButton_"), std::string::npos) << Describe(run);
  // The third press answered the dialog's question with "stay": the room is back, the game still runs.
  const std::string dialogClosed = Screen(run, 1);
  EXPECT_EQ(dialogClosed.find("ExitGameView"), std::string::npos) << Describe(run);
  EXPECT_NE(dialogClosed.find("FunctionUIView/settingUIButton_"), std::string::npos) << Describe(run);
  EXPECT_EQ(run.errors.find("Transit failed!"), std::string::npos) << Describe(run);
}

}  // namespace

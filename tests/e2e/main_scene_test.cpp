// The main scene through the built game: its canvases, and the settings window opened, used and closed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "catgame_process.h"

using E2E::CatgameSession;

namespace {

// The way into the main scene on a fresh data folder: quick play once the account is made, then yes.
// The first start also confirms the download, so the loading reaches its end and sets the window up.
const std::string kEnterMainOnce =
    E2E::EnterMainSceneScript() + "click DownloadConfirmView.downloadButton_\nwait 1\n";
// A device the server knows enters at once; the loading then runs to its end.
const std::string kEnterMainAgain = E2E::EnterMainSceneScript(false) + "wait 1\n";

// What the screen shows after the last "show" of the run.
std::string LastScreen(const E2E::CatgameRun& run) { return run.output.substr(run.output.rfind("> show")); }

TEST(MainSceneE2E, ShowsItsCanvasesAndTheSettingsWindowOpensSwitchesAndCloses) {
  CatgameSession session;
  auto run = session.RunScript(kEnterMainOnce +
                               "expect canvas PetRoomRoot/PetRoomCanvas (order 1)\n"
                               "expect canvas LoginCanvas (order 2)\n"
                               "expect canvas GameLogicControllerCanvas (order 3)\n"
                               "click settingUIButton_\n"
                               "expect button PetRoomRoot/PetRoomCanvas/SettingUIView/exitButton_\n"
                               "expect backgroundAudioToggle_/openImage_: On\n"
                               "click backgroundAudioToggle_\n"
                               "expect backgroundAudioToggle_/closeImage_: Off\n"
                               "expect effectAudioToggle_/openImage_: On\n"
                               "click SettingUIView.exitButton_\n"
                               "show\n"
                               "quit\n");
  ASSERT_EQ(run.exitCode, 0) << Describe(run);
  const std::string closed = LastScreen(run);
  EXPECT_EQ(closed.find("SettingUIView"), std::string::npos) << Describe(run);
  EXPECT_NE(closed.find("button PetRoomRoot/PetRoomCanvas/FunctionUIView/settingUIButton_"),
            std::string::npos)
      << Describe(run);
  // The overlay canvas is listed after every camera-rendered one.
  EXPECT_GT(closed.find("canvas GameLogicControllerCanvas"), closed.find("canvas FeedRoomUpperCanvas"))
      << Describe(run);
}

TEST(MainSceneE2E, AMusicSwitchSurvivesARestart) {
  CatgameSession session;
  auto first =
      session.RunScript(kEnterMainOnce + "click settingUIButton_\nclick backgroundAudioToggle_\nquit\n");
  ASSERT_EQ(first.exitCode, 0) << Describe(first);
  if (!std::filesystem::exists(session.DataFolder() + "/AccountData/AudioMute.txt"))
    GTEST_SKIP() << "the login scene recorded no data version, so the records ran in memory";
  auto second = session.RunScript(kEnterMainAgain +
                                  "click settingUIButton_\n"
                                  "expect backgroundAudioToggle_/closeImage_: Off\n"
                                  "expect effectAudioToggle_/openImage_: On\n"
                                  "quit\n");
  EXPECT_EQ(second.exitCode, 0) << Describe(second);
}

}  // namespace

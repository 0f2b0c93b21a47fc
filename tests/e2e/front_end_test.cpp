// The text front end as a player meets it: what an open dialog or blocker covers cannot be clicked, the
// slot game's show and the cameras are seen on screen, fingers drag, and a data folder that cannot be
// written or an HTTP library that cannot be opened stops the start.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "catgame_process.h"

namespace {

using E2E::Describe;
using E2E::Screen;

const std::string kUnlockTip = "GameLogicControllerCanvas/UnlockTipView";

// The slot-unlock tip covers the slot buttons behind it; once it is cancelled a slot button is clicked again,
// and the change panel it opens covers them in its turn.
TEST(FrontEndE2E, AnOpenDialogTakesTheClicksOfTheButtonsItCovers) {
  E2E::CatgameSession session;
  auto run = session.RunScript(E2E::EnterMainSceneScript() +
                               "click DownloadConfirmView.downloadButton_\n"
                               "wait 2\n"
                               "click PetSlotButton2.uiButtonView_\n"
                               "wait 0.5\n"
                               "show\n"
                               "click UnlockTipView.cancelButtonView_\n"
                               "wait 0.5\n"
                               "click PetSlotButton1.uiButtonView_\n"
                               "wait 0.5\n"
                               "expect ChangePetSlotView/petAmountText_\n"
                               "click PetSlotButton2.uiButtonView_\n"
                               "quit\n");
  ASSERT_EQ(run.exitCode, 1) << Describe(run);
  const std::string tip = Screen(run, 0);
  EXPECT_NE(tip.find("button PetRoomRoot/PetRoomCanvas/"), std::string::npos) << tip;
  EXPECT_NE(tip.find("PetSlotButton1/uiButtonView_ (blocked by " + kUnlockTip + ")"), std::string::npos)
      << tip;
  EXPECT_NE(tip.find(kUnlockTip + "/cancelButtonView_"), std::string::npos) << tip;
  EXPECT_EQ(tip.find(kUnlockTip + "/cancelButtonView_ (blocked"), std::string::npos) << tip;
  EXPECT_NE(run.output.find("click PetSlotButton2.uiButtonView_: blocked by PetRoomRoot/PetRoomCanvas/"
                            "ChangePetSlotView"),
            std::string::npos)
      << Describe(run);
}

// With the quit dialog open (the back key in the room) the slot buttons cannot be reached. The cats start
// past the tutorial, which would hold the back key.
TEST(FrontEndE2E, TheQuitDialogBlocksTheRoom) {
  E2E::CatgameSession session;
  auto run = session.RunScript(E2E::EnterMainSceneScript() +
                                   "click DownloadConfirmView.downloadButton_\n"
                                   "wait 2\n" +
                                   E2E::kPastTheBoard +
                                   "back\n"
                                   "wait 0.5\n"
                                   "expect button GameLogicControllerCanvas/ExitGameView/cancelButton_\n"
                                   "click PetSlotButton0.uiButtonView_\n"
                                   "quit\n",
                               session.StartCatsAtLevel(3));
  ASSERT_EQ(run.exitCode, 1) << Describe(run);
  EXPECT_NE(run.output.find(
                "click PetSlotButton0.uiButtonView_: blocked by GameLogicControllerCanvas/ExitGameView"),
            std::string::npos)
      << Describe(run);
}

// During a round's show the ring's lit lamps are listed and the start button says it takes no clicks; a
// click on it is refused with that; once the spin stops, the drawn award is listed while it is fed to the
// cat; after the show the start button is plain again.
TEST(FrontEndE2E, TheSlotGamesShowListsTheLitLampsAndAStartButtonThatWaits) {
  E2E::CatgameSession session;
  auto run = session.RunScript(E2E::EnterFeedRoomScript() +
                                   "show\n"
                                   "click IncreaseAllView.increaseAllInOneTimeButton_\n"
                                   "wait 0.2\n"
                                   "click GamblingStartView.startButton_\n"
                                   "wait 0.5\n"
                                   "show\n"
                                   "wait 3.5\n"
                                   "show\n"
                                   "wait 8.5\n"
                                   "show\n"
                                   "click GamblingStartView.startButton_\n"
                                   "wait 0.5\n"
                                   "click GamblingStartView.startButton_\n"
                                   "quit\n",
                               E2E::SeededFeedRoom(session));
  ASSERT_EQ(run.exitCode, 1) << Describe(run);
  const std::string start = "button LittlePirrinGameObject/FeedRoomCanvas/GamblingStartView/startButton_";
  EXPECT_NE(Screen(run, 0).find("lamp ring: none lit"), std::string::npos) << Screen(run, 0);
  const std::string show = Screen(run, 1);
  EXPECT_NE(show.find("lamp ring: lit "), std::string::npos) << show;
  EXPECT_NE(show.find(start + " (not interactable)"), std::string::npos) << show;
  EXPECT_EQ(show.find("drawn award:"), std::string::npos) << show;  // still spinning
  // The spin has stopped on the seed's lamp and it flies to the cat.
  const std::string fed = Screen(run, 2);
  EXPECT_NE(fed.find("lamp ring: lit 2\ndrawn award: Normal at lamp 2\n"), std::string::npos) << fed;
  const std::string after = Screen(run, 3);
  EXPECT_EQ(after.find("drawn award:"), std::string::npos) << after;
  EXPECT_NE(after.find(start + "\n"), std::string::npos) << after;
  EXPECT_NE(run.output.find("click GamblingStartView.startButton_: not interactable"), std::string::npos)
      << Describe(run);
}

// The camera that draws the room is listed; a one-finger drag across the room moves it, and two fingers
// moving apart move it again.
TEST(FrontEndE2E, ADragAndAPinchMoveThePetRoomCamera) {
  E2E::CatgameSession session;
  auto run = session.RunScript(E2E::EnterMainSceneScript() +
                               "click DownloadConfirmView.downloadButton_\n"
                               "wait 2\n"
                               "show\n"
                               "drag 300 600 900 600 1\n"
                               "wait 2\n"
                               "show\n"
                               "pinch 640 360 1.8\n"
                               "wait 2\n"
                               "show\n"
                               "quit\n");
  ASSERT_EQ(run.exitCode, 0) << Describe(run);
  auto cameraLine = [](const std::string& screen) {
    const auto at = screen.find("\ncamera ");
    return at == std::string::npos ? std::string()
                                   : screen.substr(at + 1, screen.find('\n', at + 1) - at - 1);
  };
  const std::string before = cameraLine(Screen(run, 0));
  const std::string dragged = cameraLine(Screen(run, 1));
  const std::string pinched = cameraLine(Screen(run, 2));
  ASSERT_FALSE(before.empty()) << Screen(run, 0);
  EXPECT_NE(before, dragged) << Describe(run);
  EXPECT_NE(dragged, pinched) << Describe(run);
}

// A played data folder, then the data folder or only its record folder made read-only: the start stops
// with exit 3, naming the folder and the system's reason.
TEST(FrontEndE2E, AnUnwritableDataFolderStopsTheStartNamingIt) {
  for (const char* folder : {"", "/AccountData"}) {
    SCOPED_TRACE(folder);
    E2E::CatgameSession session;
    auto played = session.RunScript(E2E::EnterMainSceneScript() + "wait 1\nquit\n");
    ASSERT_EQ(played.exitCode, 0) << Describe(played);
    const std::string path = session.DataFolder() + folder;
    E2E::UnwritableFolder readOnly(path);
    if (readOnly.StillWritable()) GTEST_SKIP() << "this file system lets the test write in " << path;
    auto run = session.RunScript("quit\n");
    EXPECT_EQ(run.exitCode, 3) << Describe(run);
    EXPECT_NE(run.errors.find("cannot write in the "), std::string::npos) << Describe(run);
    EXPECT_NE(run.errors.find(path + ": "), std::string::npos) << Describe(run);
  }
}

// The HTTP library is opened at run time: one that cannot be opened stops the start with exit 3 naming it,
// with the local server and with a server address (checked while the command line is read).
TEST(FrontEndE2E, AnHttpLibraryThatCannotBeOpenedStopsTheStartNamingIt) {
  E2E::CatgameSession session;
  const std::string folder = session.DataFolder() + "-broken-libraries";
  std::filesystem::create_directories(folder);
  std::ofstream(folder + "/libcurl.so.4") << "not a library\n";
  const char* before = std::getenv("LD_LIBRARY_PATH");
  const std::string kept = before != nullptr ? before : "";
  setenv("LD_LIBRARY_PATH", folder.c_str(), 1);
  auto local = session.RunScript("quit\n");
  auto remote = session.RunScript("quit\n", {"--server", "http://127.0.0.1:9/"});
  if (before != nullptr)
    setenv("LD_LIBRARY_PATH", kept.c_str(), 1);
  else
    unsetenv("LD_LIBRARY_PATH");
  std::filesystem::remove_all(folder);
  for (const auto* run : {&local, &remote}) {
    EXPECT_EQ(run->exitCode, 3) << Describe(*run);
    EXPECT_NE(run->errors.find("catgame: cannot open libcurl.so.4: "), std::string::npos) << Describe(*run);
  }
}

// OpenSSL's configuration is for TLS, which only a named server uses: with the local server it is not read,
// so one that would refuse the game's own hashing (FIPS algorithms only, and none loaded) changes nothing.
TEST(FrontEndE2E, ARunOnTheLocalServerDoesNotReadOpenSslsConfiguration) {
  E2E::CatgameSession session;
  const std::string config = session.DataFolder() + "-openssl.cnf";
  std::ofstream(config)
      << "openssl_conf = init\n[init]\nalg_section = evp\n[evp]\ndefault_properties = fips=yes\n";
  const char* before = std::getenv("OPENSSL_CONF");
  const std::string kept = before != nullptr ? before : "";
  setenv("OPENSSL_CONF", config.c_str(), 1);
  auto run =
      session.RunScript(E2E::EnterMainSceneScript() + "expect canvas GameLogicControllerCanvas\nquit\n");
  if (before != nullptr)
    setenv("OPENSSL_CONF", kept.c_str(), 1);
  else
    unsetenv("OPENSSL_CONF");
  std::filesystem::remove(config);
  EXPECT_EQ(run.exitCode, 0) << Describe(run);
}

}  // namespace

// The main scene's loading through catgame against the embedded local server, with a fresh data folder.
#include <gtest/gtest.h>

#include <sstream>

#include "catgame_process.h"

using E2E::CatgameSession;

namespace {

using E2E::ReadFile;

// The game log's Error lines.
std::vector<std::string> ErrorLines(const std::string& log) {
  // Whole lines are collected rather than counted, so a failed comparison with an empty vector
  // prints the errors themselves.
  std::vector<std::string> errors;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    if (line.find("[ERROR]") != std::string::npos) errors.push_back(line);
  }
  return errors;
}

// Goes after a script that has entered the main scene, since it begins at the download dialog. It
// ends in quit, so nothing can be appended; the show just before that gives the screen the first
// test cuts out.
const char* kFirstStart =
    "expect DownloadConfirmView/downloadCapacityText_: (1.0MB)\n"
    "click DownloadConfirmView.downloadButton_\n"
    "expect LoadingBarView/amountText_: (1/8)\n"
    // One answer a frame: after the eighth the bar stays at 7 of 8 and the player's data is asked for.
    "wait 0.15\n"
    "expect LoadingBarView/amountText_: (7/8)\n"
    "expect CheckLoginDataPageView/loadingHintObject_\n"
    "wait 1\n"
    "show\n"
    "quit\n";

}  // namespace

TEST(LoadingTest, FirstStartConfirmsTheDownloadShowsTheBarAndLoadsThePlayer) {
  CatgameSession session;
  auto run = session.RunScript(E2E::EnterMainSceneScript() + kFirstStart, {"--log-file"});
  ASSERT_EQ(run.exitCode, 0) << Describe(run);
  // Once loaded, the bar and the page are gone.
  auto last = run.output.substr(run.output.rfind("--- scene Main"));
  // Only the last screen is searched: the output also echoes the script's commands, and those name
  // both views.
  EXPECT_EQ(last.find("LoadingBarView"), std::string::npos) << Describe(run);
  EXPECT_EQ(last.find("CheckLoginDataPageView"), std::string::npos) << Describe(run);
  // Any 6 in the file is enough; the exact contents are not compared.
  EXPECT_NE(ReadFile(session.DataFolder() + "/AccountData/ServerLastUpdateVersion.txt").find('6'),
            std::string::npos);
  auto log = ReadFile(session.DataFolder() + "/AccountData/GameLog.txt");
  EXPECT_NE(log.find("[Status]:Send [URL]:http://127.0.0.1:"), std::string::npos);
  EXPECT_NE(log.find("UpdatePlayerClientVersion"), std::string::npos);
  EXPECT_NE(log.find("GetServerTime"), std::string::npos);
  EXPECT_EQ(ErrorLines(log), std::vector<std::string>{}) << log;
}

TEST(LoadingTest, SecondStartSkipsTheDownload) {
  CatgameSession session;
  // This run leaves the download confirmed in the data folder both runs share. It gets no
  // --log-file, so the log checks below concern the second run.
  ASSERT_EQ(session.RunScript(E2E::EnterMainSceneScript() + kFirstStart).exitCode, 0);
  // One screen at once and one a second later, so a dialog or bar showing at either moment is
  // caught.
  auto run =
      session.RunScript(E2E::EnterMainSceneScript(false) + "show\nwait 1\nshow\nquit\n", {"--log-file"});
  ASSERT_EQ(run.exitCode, 0) << Describe(run);
  EXPECT_EQ(run.output.find("DownloadConfirmView"), std::string::npos) << Describe(run);
  EXPECT_EQ(run.output.find("LoadingBarView"), std::string::npos) << Describe(run);
  auto log = ReadFile(session.DataFolder() + "/AccountData/GameLog.txt");
  EXPECT_EQ(log.find("UpdatePlayerClientVersion"), std::string::npos);
  EXPECT_EQ(log.find("GetStoreInfo"), std::string::npos);
  // Finding this request shows that the log was written, which gives the two absences above their
  // meaning.
  EXPECT_NE(log.find("GetServerTime"), std::string::npos);
  EXPECT_EQ(ErrorLines(log), std::vector<std::string>{}) << log;
}

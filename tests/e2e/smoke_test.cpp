/*
 * Runs the game program and judges each run by its exit code, its captured output and errors, and
 * the files it leaves in the data folder. RunScript feeds it a command script, while Run passes
 * plain arguments for cases that concern the start itself. The tests expect 0 for a completed run,
 * 1 for a script that fails, 2 for a command line mistake and 3 for a folder that stops the start.
 * Echoed commands and script failures are looked for in the output, the program's own notices in
 * the errors.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "catgame_process.h"

using E2E::CatgameSession;

namespace {}  // namespace

TEST(SmokeTest, StartsShowsTheLoginScreenAndQuits) {
  CatgameSession session;
  auto run = session.RunScript("show\nexpect canvas LoginCanvas\nquit\n");
  EXPECT_EQ(run.exitCode, 0) << Describe(run);
  EXPECT_NE(run.output.find("--- scene Login, frame 1"), std::string::npos) << Describe(run);
  // The two echoed commands must be adjacent: a passed expectation prints nothing between them.
  EXPECT_NE(run.output.find("> expect canvas LoginCanvas\n> quit\n"), std::string::npos) << Describe(run);
  EXPECT_NE(run.errors.find("catgame: data folder " + session.DataFolder()), std::string::npos)
      << Describe(run);
  // The local server ran in the process, keeping its database in the data folder.
  EXPECT_NE(run.errors.find("catgame: local game server on http://127.0.0.1:"), std::string::npos)
      << Describe(run);
  // Checked after the process has ended, so the database must outlive the run.
  EXPECT_TRUE(std::filesystem::exists(session.DataFolder() + "/LocalServer/catgame-server.db"));
}

TEST(SmokeTest, ANamedServerReplacesTheLocalOne) {
  CatgameSession session;
  // The address is given without a final slash and is expected back with one.
  auto run = session.RunScript("expect server https://game.test:8087/\nquit\n",
                               {"--server", "https://game.test:8087"});
  EXPECT_EQ(run.exitCode, 0) << Describe(run);
  EXPECT_EQ(run.errors.find("local game server"), std::string::npos) << Describe(run);
  // Beyond the missing notice, no folder may have been made for a local server either.
  EXPECT_FALSE(std::filesystem::exists(session.DataFolder() + "/LocalServer"));
}

TEST(SmokeTest, AMissingExpectationFailsTheRunNamingTheLine) {
  CatgameSession session;
  auto run = session.RunScript("wait 0.5\nexpect There is no such text\nquit\n");
  EXPECT_EQ(run.exitCode, 1) << Describe(run);
  EXPECT_NE(run.output.find("line 2: expected \"There is no such text\" on the screen, but it is not shown"),
            std::string::npos)
      << Describe(run);
}

TEST(SmokeTest, CommandLineMistakesExitWithUsage) {
  CatgameSession session;
  // "many" is not a number, so the frame count cannot be read.
  auto run = session.Run({"--frames", "many"});
  EXPECT_EQ(run.exitCode, 2) << Describe(run);
  EXPECT_NE(run.errors.find("usage: catgame"), std::string::npos) << Describe(run);
  // Here the option is well formed but the script file was never written, and the exit code is the
  // same 2.
  auto missing =
      session.Run({"--data", session.DataFolder(), "--script", session.DataFolder() + "/none.txt"});
  EXPECT_EQ(missing.exitCode, 2) << Describe(missing);
}

TEST(SmokeTest, ADataFolderThatCannotBeMadeStopsTheStart) {
  CatgameSession session;
  // An ofstream does not create folders, so the data folder must exist before the file is written
  // into it.
  std::filesystem::create_directories(session.DataFolder());
  std::string blocker = session.DataFolder() + "/file";
  // The unnamed stream closes at the end of this statement, so the file is complete before the
  // game starts.
  std::ofstream(blocker) << "not a folder";
  // A folder cannot be made beneath a regular file, which makes the start fail.
  auto run = session.Run({"--data", blocker + "/data", "--headless"});
  EXPECT_EQ(run.exitCode, 3) << Describe(run);
  EXPECT_NE(run.errors.find("catgame: cannot make the data folder " + blocker + "/data"), std::string::npos)
      << Describe(run);
}

TEST(SmokeTest, LoggingInHandsOverToTheMainScene) {
  CatgameSession session;
  auto run = session.RunScript(
      "wait 1\nclick LoginPageView.localLoginBtn_\nclick LocalLoginConfirmView.yesBtn_\n"
      "expect canvas GameLogicControllerCanvas\nwait 1\nshow\nquit\n",
      {"--log-file"});
  EXPECT_EQ(run.exitCode, 0) << Describe(run);
  // Pins the frame number as well as the scene, so changing the waits or the frames that a click
  // takes means updating it.
  EXPECT_NE(run.output.find("--- scene Main, frame 123"), std::string::npos) << Describe(run);
  EXPECT_NE(run.errors.find("Released\n"), std::string::npos) << Describe(run);
  // Both scenes wire up: no game-log warning or error (a failed resolve of the main loop would be one).
  EXPECT_EQ(run.errors.find("[ERROR]"), std::string::npos) << Describe(run);
  EXPECT_EQ(run.errors.find("[WARN]"), std::string::npos) << Describe(run);
  EXPECT_NE(run.errors.find("catgame: game log " + session.DataFolder() + "/AccountData/GameLog.txt"),
            std::string::npos)
      << Describe(run);
}

TEST(SmokeTest, AMissingAssetFolderStopsTheStartNamingIt) {
  CatgameSession session;
  // A path beside the data folder that this test never creates.
  std::string missing = session.DataFolder() + "-assets";
  auto run = session.Run({"--data", session.DataFolder(), "--assets", missing, "--headless"});
  EXPECT_EQ(run.exitCode, 3) << Describe(run);
  EXPECT_NE(run.errors.find("catgame: the asset folder " + missing + " does not exist"), std::string::npos)
      << Describe(run);
}

TEST(SmokeTest, TheAnnouncedGameLogIsMadeAtTheStart) {
  CatgameSession session;
  // With zero frames the log cannot depend on the game loop having run; it has to be made during
  // the start.
  auto run = session.Run({"--data", session.DataFolder(), "--log-file", "--headless", "--frames", "0"});
  EXPECT_EQ(run.exitCode, 0) << Describe(run);
  std::string path = session.DataFolder() + "/AccountData/GameLog.txt";
  EXPECT_NE(run.errors.find("catgame: game log " + path), std::string::npos) << Describe(run);
  EXPECT_TRUE(std::filesystem::is_regular_file(path)) << Describe(run);
}

TEST(SmokeTest, AClickThatFindsNothingListsTheVisibleButtons) {
  CatgameSession session;
  // No quit is needed, as the failed click ends the run by itself.
  auto run = session.RunScript("click NoSuchButton\n");
  EXPECT_EQ(run.exitCode, 1) << Describe(run);
  EXPECT_NE(run.output.find("click NoSuchButton: not found; visible buttons: "), std::string::npos)
      << Describe(run);
  EXPECT_NE(run.output.find("LoginPageView/localLoginBtn_"), std::string::npos) << Describe(run);
}

TEST(SmokeTest, HelpListsTheCommandsAndAnUnknownCommandStopsAScript) {
  CatgameSession session;
  // The unknown command stands before quit, so exit code 1 shows that the script stopped there.
  // The message quotes just the first word, "fly".
  auto run = session.RunScript("help\nfly away\nquit\n");
  EXPECT_EQ(run.exitCode, 1) << Describe(run);
  EXPECT_NE(run.output.find("help                 list these commands\n"), std::string::npos)
      << Describe(run);
  EXPECT_NE(run.output.find("line 2: unknown command \"fly\" (try help)"), std::string::npos)
      << Describe(run);
}

// Per-player files that cannot be written: a folder stands where each file goes. The session still plays
// a feed-room game to its end, the records the game writes are named at Error, and the files the game
// reads come back whole, the folders kept aside as "<file>.bad".
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "catgame_process.h"

namespace {

namespace fs = std::filesystem;

// Log in (the download dialog shows while the cached data is stale), enter the feed room, play one round of
// nine bets, leave and close the statement.
std::string PlayAndLeaveScript(bool firstStart, bool download) {
  return E2E::EnterMainSceneScript(firstStart) +
         (download ? "click DownloadConfirmView.downloadButton_\n" : "") +
         "wait 2\n"
         "click PetSlotButton0.uiButtonView_\n"
         "wait 1\n"
         "click ActivityMenuView.interactButton\n"
         "wait 1\n"
         "click SelectGameView.enterLittlePirrinGameButton_\n"
         "wait 2\n"
         "click IncreaseAllView.increaseAllInOneTimeButton_\n"
         "wait 0.2\n"
         "click GamblingStartView.startButton_\n"
         "wait 8\n"
         "click LeaveLittlePirrinGameButtonView.leaveButton_\n"
         "wait 1\n"
         "click LeaveGameDialogView.yesButton_\n"
         "wait 11\n"
         "click GameResultStatementView.exitButton_\n"
         "wait 1\n"
         "show\n"
         "quit\n";
}

// The per-player files a session leaves, below "/AccountData" (the log and the folders aside).
std::vector<fs::path> RecordFiles(const std::string& dataFolder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(dataFolder + "/AccountData")) {
    if (entry.is_regular_file() && entry.path().filename() != "GameLog.txt") files.push_back(entry.path());
  }
  return files;
}

TEST(BlockedRecordFilesE2E, AFolderInPlaceOfEachRecordFileLeavesTheGamePlayableAndIsRepairedOrNamed) {
  E2E::CatgameSession session;
  const std::vector<std::string> args = E2E::SeededFeedRoom(session);
  auto first = session.RunScript(PlayAndLeaveScript(true, true), args);
  ASSERT_EQ(first.exitCode, 0) << E2E::Describe(first);
  const std::vector<fs::path> files = RecordFiles(session.DataFolder());
  ASSERT_GT(files.size(), 10u);
  for (const auto& file : files) {
    fs::remove(file);
    fs::create_directories(file / "in-the-way");
  }

  auto blocked = session.RunScript(PlayAndLeaveScript(false, true), args);
  ASSERT_EQ(blocked.exitCode, 0) << E2E::Describe(blocked);
  // The statement closed and the room is back, with the bets of both games spent.
  const std::string room = E2E::Screen(blocked, 0);
  EXPECT_EQ(room.find("GameResultStatementView"), std::string::npos) << room;
  EXPECT_EQ(room.find("LeaveGameDialogView"), std::string::npos) << room;
  EXPECT_NE(room.find("ActivityMenuView/interactButton"), std::string::npos) << room;
  EXPECT_NE(room.find("currencies: coins 2982,"), std::string::npos) << room;
  EXPECT_NE(blocked.errors.find("catgame: ended after"), std::string::npos) << blocked.errors;
  for (const auto& file : files) {
    const bool repaired = fs::is_regular_file(file) && fs::is_directory(file.string() + ".bad");
    const bool named = blocked.errors.find(file.string()) != std::string::npos;
    EXPECT_TRUE(repaired || named) << file << "\n" << blocked.errors;
  }

  // The next start fetches the cached server data again, and no record file is a folder any more.
  auto next = session.RunScript(PlayAndLeaveScript(false, true), args);
  ASSERT_EQ(next.exitCode, 0) << E2E::Describe(next);
  for (const auto& file : files) {
    EXPECT_FALSE(fs::is_directory(file)) << file;
  }
}

}  // namespace

// Per-player files that cannot be written: a folder stands where each file goes. The start moves each one
// aside as "<file>.bad", naming it at Error, and the session plays a feed-room game to its end. (A write
// that fails during play is kept in memory; the record store's own tests show that.)
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "catgame_process.h"

namespace {

namespace fs = std::filesystem;

// Log in (the download dialog shows while the cached data is stale), close what opens at the start, enter
// the feed room, play one round of nine bets, leave and close the statement.
std::string PlayAndLeaveScript(bool firstStart, bool download, const std::string& atTheStart) {
  return E2E::EnterMainSceneScript(firstStart) +
         (download ? "click DownloadConfirmView.downloadButton_\n" : "") + "wait 2\n" + atTheStart +
         "click PetSlotButton0.uiButtonView_\n"
         "wait 1\n"
         "click ActivityMenuView.interactButton\n"
         "wait 1\n"
         "click SelectGameView.enterLittlePirrinGameButton_\n"
         "wait 2\n"
         "click IncreaseAllView.increaseAllInOneTimeButton_\n"
         "wait 0.2\n"
         "click GamblingStartView.startButton_\n"
         "wait 30\n"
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

TEST(BlockedRecordFilesE2E, AFolderInPlaceOfEachRecordFileIsMovedAsideAtTheStartAndTheGamePlays) {
  E2E::CatgameSession session;
  std::vector<std::string> args = E2E::SeededFeedRoom(session);
  args.insert(args.end(), {"--clock-offset", E2E::OffsetToNoonOf(15)});
  auto first = session.RunScript(PlayAndLeaveScript(true, true, ""), args);
  ASSERT_EQ(first.exitCode, 0) << E2E::Describe(first);
  const std::vector<fs::path> files = RecordFiles(session.DataFolder());
  ASSERT_GT(files.size(), 10u);
  for (const auto& file : files) {
    fs::remove(file);
    fs::create_directories(file / "in-the-way");
  }

  // The first game took the cat past the pin-ball tutorial: from now on the board opens at the start, and
  // its first close claims the day's 500 coins.
  auto blocked = session.RunScript(PlayAndLeaveScript(false, true, E2E::kPastTheBoard), args);
  ASSERT_EQ(blocked.exitCode, 0) << E2E::Describe(blocked);
  // The statement closed and the room is back, with the bets of both games spent.
  const std::string room = E2E::Screen(blocked, 0);
  EXPECT_EQ(room.find("GameResultStatementView"), std::string::npos) << room;
  EXPECT_EQ(room.find("LeaveGameDialogView"), std::string::npos) << room;
  EXPECT_NE(room.find("ActivityMenuView/interactButton"), std::string::npos) << room;
  EXPECT_NE(room.find("currencies: coins 3482,"), std::string::npos) << room;
  EXPECT_NE(blocked.errors.find("catgame: ended after"), std::string::npos) << blocked.errors;
  // The start moved each folder aside, naming it, and the game wrote its records anew where it played.
  for (const auto& file : files) {
    EXPECT_FALSE(fs::is_directory(file)) << file;
    EXPECT_TRUE(fs::is_directory(file.string() + ".bad/in-the-way")) << file;
    EXPECT_NE(blocked.errors.find("'" + file.string() + "' is not a file; moved aside"), std::string::npos)
        << file << "\n"
        << blocked.errors;
  }

  // The next start reads the server data the blocked session fetched again, and plays as before.
  auto next = session.RunScript(PlayAndLeaveScript(false, false, E2E::kPastTheBoardAgain), args);
  ASSERT_EQ(next.exitCode, 0) << E2E::Describe(next);
  EXPECT_NE(E2E::Screen(next, 0).find("ActivityMenuView/interactButton"), std::string::npos)
      << E2E::Describe(next);
  for (const auto& file : files) {
    EXPECT_FALSE(fs::is_directory(file)) << file;
  }
}

// A folder in a record file's place is moved aside when the game starts, before anything reads it; one in a
// folder that cannot be changed stops the start with exit 3, naming it.
TEST(BlockedRecordFilesE2E, TheStartMovesAFolderInARecordsPlaceAsideOrStopsNamingIt) {
  E2E::CatgameSession session;
  auto first = session.RunScript(E2E::EnterMainSceneScript() + "wait 1\nquit\n");
  ASSERT_EQ(first.exitCode, 0) << E2E::Describe(first);
  const std::string records = session.DataFolder() + "/AccountData/Achievement/DailyRecords";
  const std::string file = records + "/DailyPinBallGame.txt";
  ASSERT_TRUE(fs::is_regular_file(file));
  fs::remove(file);
  fs::create_directories(file + "/in-the-way");

  {
    E2E::UnwritableFolder readOnly(records);
    if (readOnly.StillWritable()) GTEST_SKIP() << "this file system lets the test write in " << records;
    auto stopped = session.RunScript("quit\n");
    EXPECT_EQ(stopped.exitCode, 3) << E2E::Describe(stopped);
    EXPECT_NE(stopped.errors.find("'" + file + "' is not a file and cannot be moved aside"),
              std::string::npos)
        << stopped.errors;
  }

  auto repaired = session.RunScript("quit\n");
  EXPECT_EQ(repaired.exitCode, 0) << E2E::Describe(repaired);
  EXPECT_NE(repaired.errors.find("'" + file + "' is not a file; moved aside"), std::string::npos)
      << repaired.errors;
  EXPECT_TRUE(fs::is_directory(file + ".bad/in-the-way"));
  EXPECT_FALSE(fs::is_directory(file));
}

}  // namespace

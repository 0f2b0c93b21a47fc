// Leaving the feed-room game from its own buttons: the statement, the way back to the pet room, and what
// the local server and the data folder keep of the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catgame_process.h"

namespace {

using E2E::kFeedRoomCredit;
using E2E::ReadFile;
constexpr const char* kStatement = "GameSystemRootView/GameSystemCanvas/GameResultStatementView/";
constexpr const char* kRoomCoins = "text GameLogicControllerCanvas/creditView_/currencyText_: ";

// The player's rows of the local server's database, one query's first column as integers.
const auto Column = E2E::ServerColumn;

// Seeded rounds that win nothing (so no round is owed when leaving), on cats that can enter the feed room.
using E2E::SeededFeedRoom;

// Two rounds of nine lamps, then leave and confirm: the statement shows the cat's level, its progress and
// no gain; after its count-up the exit goes back to the pet room, whose coins are lowered by the bets.
// The server has the game's award counts and scores, and the daily file counts one game.
TEST(LeaveGameE2E, LeavingShowsTheStatementThenTheRoomWithTheBetsSpent) {
  E2E::CatgameSession session;
  auto run = session.RunScript(E2E::EnterFeedRoomScript() + "expect " + kFeedRoomCredit +
                                   "3000\n"
                                   "click IncreaseAllView.increaseAllInOneTimeButton_\n"
                                   "wait 0.2\n"
                                   "click GamblingStartView.startButton_\n"
                                   "wait 8\n"
                                   "click GamblingStartView.startButton_\n"
                                   "wait 8\n"
                                   "expect " +
                                   kFeedRoomCredit +
                                   "2982\n"
                                   "click LeaveLittlePirrinGameButtonView.leaveButton_\n"
                                   "wait 1\n"
                                   "expect LeaveGameDialogView/heartNumberText_: 0\n"
                                   "click LeaveGameDialogView.yesButton_\n"
                                   "wait 1\n"
                                   "show\n"
                                   "wait 10\n"
                                   "show\n"
                                   "click GameResultStatementView.exitButton_\n"
                                   "wait 1\n"
                                   "show\n"
                                   "quit\n",
                               SeededFeedRoom(session));
  ASSERT_EQ(run.exitCode, 0) << E2E::Describe(run);
  for (int shown = 0; shown < 2; ++shown) {
    const std::string statement = E2E::Screen(run, shown);
    for (const std::string& line : {std::string("button ") + kStatement + "exitButton_",
                                    std::string("text ") + kStatement + "petLevelText_: LV2",
                                    std::string("text ") + kStatement + "petIntimacyText_: 0/1500",
                                    std::string("text ") + kStatement + "petYarnText_: 0",
                                    std::string("number ") + kStatement + "increaseIntimacyNumber_: 0",
                                    std::string(kRoomCoins) + "2982"})
      EXPECT_NE(statement.find(line + "\n"), std::string::npos) << shown << " " << line << "\n" << statement;
    EXPECT_EQ(statement.find("LittlePirrinGameObject/FeedRoomCanvas/"), std::string::npos) << statement;
  }
  const std::string room = E2E::Screen(run, 2);
  EXPECT_EQ(room.find("GameResultStatementView"), std::string::npos) << room;
  EXPECT_NE(room.find("currencies: coins 2982,"), std::string::npos) << room;
  EXPECT_NE(room.find(std::string(kRoomCoins) + "2982\n"), std::string::npos) << room;
  EXPECT_NE(room.find("ActivityMenuView/interactButton"), std::string::npos) << room;
  // The only failure logged is the first read of the daily file, which no game has written yet.
  const auto failure = run.errors.find("Exception:");
  EXPECT_NE(run.errors.find("FileNotFoundException: Could not find file"), std::string::npos) << run.errors;
  EXPECT_EQ(run.errors.find("Exception:", failure + 1), std::string::npos) << run.errors;

  EXPECT_EQ(
      ReadFile(session.DataFolder() + "/AccountData/Achievement/DailyRecords/DailyLevelClearedCounts.csv"),
      "\xEF\xBB\xBF"
      "1\n");
  const std::string& data = session.DataFolder();
  EXPECT_EQ(Column(data, "SELECT credits FROM players"), std::vector<long long>{2982});
  EXPECT_EQ(Column(data, "SELECT spent_credits FROM players"), std::vector<long long>{18});
  // Counts (kind 0) and scores (kind 1) of the 14 lamps, all 0 for rounds that won nothing.
  for (int kind = 0; kind < 2; ++kind)
    EXPECT_EQ(Column(data, "SELECT value FROM award_records WHERE kind = " + std::to_string(kind)),
              std::vector<long long>(14, 0))
        << kind;
  EXPECT_EQ(Column(data, "SELECT COUNT(*) FROM request_replies WHERE path = 'Player/AddAwardCountRecord'"),
            std::vector<long long>{1});
  EXPECT_EQ(Column(data, "SELECT COUNT(*) FROM request_replies WHERE path = 'Player/AddAwardScoreRecord'"),
            std::vector<long long>{1});
}

// With only one bet's worth of coins, the round spends them all and the continue dialog shows; its
// add-credit button opens the store over it with the catalogue's coin rows, the store's exit goes back to
// the dialog, and the dialog's leave records the game like the leave button: statement, then the room
// with no coins left.
TEST(LeaveGameE2E, SpentCoinsOfferTheStoreThenLeaveThroughTheContinueDialog) {
  E2E::CatgameSession session;
  auto args = SeededFeedRoom(session);
  args.back() = "2";  // a seed whose one round wins nothing
  E2E::CatgameSession::SetJsonMember(args[1] + "/Rules.json", "StartCredits", 9);
  auto run = session.RunScript(
      E2E::EnterFeedRoomScript() + "expect " + kFeedRoomCredit +
          "9\n"
          "click IncreaseAllView.increaseAllInOneTimeButton_\n"
          "wait 0.2\n"
          "click GamblingStartView.startButton_\n"
          "wait 8\n"
          "expect " +
          kFeedRoomCredit +
          "0\n"
          "expect dialog on top: GameSystemRootView/GameSystemCanvas/ContinueGameDialogView\n"
          "click ContinueGameDialogView.addCreditButton_\n"
          "wait 1\n"
          "show\n"
          "click GameSystemStoreView.exitButton_\n"
          "wait 1\n"
          "expect ContinueGameDialogView/leaveButton_\n"
          "click ContinueGameDialogView.leaveButton_\n"
          "wait 1\n"
          "show\n"
          "wait 10\n"
          "click GameResultStatementView.exitButton_\n"
          "wait 1\n"
          "show\n"
          "quit\n",
      args);
  ASSERT_EQ(run.exitCode, 0) << E2E::Describe(run);
  const std::string store = E2E::Screen(run, 0);
  for (const char* row : {"StoreContentView4/itemAmount_: 1000 Coins",
                          "StoreContentView6/consumedAmount_: 100", "ContinueGameDialogView/leaveButton_"})
    EXPECT_NE(store.find(row), std::string::npos) << row << "\n" << store;
  const std::string statement = E2E::Screen(run, 1);
  EXPECT_EQ(statement.find("ContinueGameDialogView"), std::string::npos) << statement;
  EXPECT_NE(statement.find(std::string("text ") + kStatement + "petLevelText_: LV2\n"), std::string::npos)
      << statement;
  EXPECT_NE(statement.find(std::string("number ") + kStatement + "increaseIntimacyNumber_: 0\n"),
            std::string::npos)
      << statement;
  const std::string room = E2E::Screen(run, 2);
  EXPECT_EQ(room.find("GameResultStatementView"), std::string::npos) << room;
  EXPECT_NE(room.find(std::string(kRoomCoins) + "0\n"), std::string::npos) << room;
  EXPECT_NE(room.find("ActivityMenuView/interactButton"), std::string::npos) << room;

  const std::string& data = session.DataFolder();
  EXPECT_EQ(Column(data, "SELECT credits FROM players"), std::vector<long long>{0});
  EXPECT_EQ(Column(data, "SELECT COUNT(*) FROM award_records"), std::vector<long long>{28});
  EXPECT_EQ(ReadFile(data + "/AccountData/Achievement/DailyRecords/DailyLevelClearedCounts.csv"),
            "\xEF\xBB\xBF"
            "1\n");
}

}  // namespace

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
// The record tables the game keeps of its rounds.
constexpr const char* kDailyLevelCleared =
    "/AccountData/Achievement/DailyRecords/DailyLevelClearedCounts.csv";
constexpr const char* kDailyLampCounts = "/AccountData/Achievement/DailyLampCountsRecordTable.csv";
constexpr const char* kPersistentLampCounts = "/AccountData/Achievement/PersistentLampCountsRecordTable.csv";
constexpr const char* kDailyNormalScores = "/AccountData/Achievement/DailyRecords/DailyNormalAwardScore.csv";
constexpr const char* kNormalScores = "/AccountData/Achievement/AwardScore/NormalAwardScore.csv";
const std::string kLampTitle =
    "\xEF\xBB\xBFGoldenCoin,Bonus,Bell,Orange,Lemon,Apple,Watermelon,Star,Seven,SmallBar,BigBar,"
    "BlackOnceMore,"
    "RedOnceMore,Cherry\n";

// The player's rows of the local server's database, one query's first column as integers.
const auto Column = E2E::ServerColumn;

// Seeded rounds on cats that can enter the feed room: with all nine bets the seed's two rounds light an
// apple (5) and then a bell (20), which win intimacy but no coins.
using E2E::SeededFeedRoom;

// Two rounds of nine lamps, then leave and confirm: the statement shows the cat's level and the intimacy
// the rounds won; after its count-up the exit goes back to the pet room, whose coins are lowered by the
// bets. The lamp files and the server hold the game's award counts and scores, and the daily file counts
// one game.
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
                                   "expect LeaveGameDialogView/heartNumberText_: 55\n"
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
    for (const std::string& line :
         {std::string("button ") + kStatement + "exitButton_",
          std::string("text ") + kStatement + "petLevelText_: LV2",
          std::string("text ") + kStatement + "petIntimacyText_: " +
              std::to_string(E2E::CatgameSession::PastTutorialsIntimacy(2) + 55) + "/1500",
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
  // Nothing fails: the record tables were made at the game's set-up.
  EXPECT_EQ(run.errors.find("Exception:"), std::string::npos) << run.errors;

  EXPECT_EQ(ReadFile(session.DataFolder() + kDailyLevelCleared), "\xEF\xBB\xBFLevelIndex 0\n1\n");
  // Today's tables hold the game (columns in lamp order: apple 5, small bar 9); the all-time ones the last
  // round.
  EXPECT_EQ(ReadFile(session.DataFolder() + kDailyLampCounts), kLampTitle + "0,0,0,0,0,1,0,0,0,1,0,0,0,0\n");
  EXPECT_EQ(ReadFile(session.DataFolder() + kDailyNormalScores),
            kLampTitle + "0,0,0,0,0,5,0,0,0,50,0,0,0,0\n");
  EXPECT_EQ(ReadFile(session.DataFolder() + kPersistentLampCounts),
            kLampTitle + "0,0,0,0,0,0,0,0,0,1,0,0,0,0\n");
  EXPECT_EQ(ReadFile(session.DataFolder() + kNormalScores), kLampTitle + "0,0,0,0,0,0,0,0,0,50,0,0,0,0\n");
  const std::string& data = session.DataFolder();
  EXPECT_EQ(Column(data, "SELECT credits FROM players"), std::vector<long long>{2982});
  EXPECT_EQ(Column(data, "SELECT spent_credits FROM players"), std::vector<long long>{18});
  // Counts (kind 0) and scores (kind 1) of the 14 lamps in the server's order (apple 1, small bar 8).
  const std::vector<long long> counts = {0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0};
  const std::vector<long long> scores = {0, 5, 0, 0, 0, 0, 0, 0, 50, 0, 0, 0, 0, 0};
  EXPECT_EQ(Column(data, "SELECT value FROM award_records WHERE kind = 0 ORDER BY lamp"), counts);
  EXPECT_EQ(Column(data, "SELECT value FROM award_records WHERE kind = 1 ORDER BY lamp"), scores);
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
  for (const char* row :
       {"StoreContentView4/storeItemInfoView_/itemName_: 1000 Coins",
        "StoreContentView6/consumedInfoView_/consumedAmountTxt_: 100", "ContinueGameDialogView/leaveButton_"})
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
  EXPECT_EQ(ReadFile(data + kDailyLevelCleared), "\xEF\xBB\xBFLevelIndex 0\n1\n");
  // The one round lit an apple (5): the lamp tables and the server's records hold it.
  for (const char* table : {kDailyLampCounts, kPersistentLampCounts})
    EXPECT_EQ(ReadFile(data + table), kLampTitle + "0,0,0,0,0,1,0,0,0,0,0,0,0,0\n") << table;
  for (const char* table : {kDailyNormalScores, kNormalScores})
    EXPECT_EQ(ReadFile(data + table), kLampTitle + "0,0,0,0,0,5,0,0,0,0,0,0,0,0\n") << table;
  EXPECT_EQ(Column(data, "SELECT value FROM award_records WHERE lamp = 1 ORDER BY kind"),
            (std::vector<long long>{1, 5}));
  EXPECT_EQ(Column(data, "SELECT SUM(value) FROM award_records"), std::vector<long long>{6});
}

}  // namespace

// The boost items in the feed room, used from their buttons by a player who owns them: the cheese raises
// the magnifications a second after its show, the firework brings extra lamps behind its background of
// fireworks, and what the round wins reaches the cat on the server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catgame_process.h"

namespace ItemEffectsE2ETest {

const auto Column = E2E::ServerColumn;
constexpr const char* kFeedRoom = "LittlePirrinGameObject/FeedRoomCanvas/";
const std::string kBoard = std::string("number ") + kFeedRoom + "GameMagnificationView/animatorNumbers_";
const std::string kWon = std::string("number ") + kFeedRoom + "IntimacyUiView/bonusWinNumber_: ";

// A player made by a first run, who then owns two cheeses and two fireworks on the server (as another
// device's purchases would have left them).
void MakePlayerWithItems(E2E::CatgameSession& session, const std::vector<std::string>& args) {
  auto made = session.RunScript(
      E2E::EnterMainSceneScript() + "click DownloadConfirmView.downloadButton_\nwait 2\nquit\n", args);
  ASSERT_EQ(made.exitCode, 0) << E2E::Describe(made);
  for (int item : {2, 3})
    E2E::ServerExecute(session.DataFolder(),
                       "INSERT OR REPLACE INTO items (player_id, item_id, count) SELECT id, " +
                           std::to_string(item) + ", 2 FROM players");
}

// The second start: from the login page through the room into the feed room.
std::string EnterFeedRoomAgain() {
  return E2E::EnterMainSceneScript(false) + E2E::RoomToMiniGameScript("enterLittlePirrinGameButton_");
}

// The item's button, its question and the confirm.
std::string UseItem(int item, const std::string& name) {
  return "click ItemView" + std::to_string(item) +
         ".openItemBtn_\n"
         "wait 0.5\n"
         "expect ItemUsedTipView/itemName_: " +
         name +
         "\n"
         "click ItemUsedTipView.confirmBtn_\n";
}

// Leave, confirm, let the statement count up and close it.
const std::string kLeave =
    "click LeaveLittlePirrinGameButtonView.leaveButton_\n"
    "wait 1\n"
    "show\n"
    "click LeaveGameDialogView.yesButton_\n"
    "wait 11\n"
    "click GameResultStatementView.exitButton_\n"
    "wait 1\n";

std::vector<long long> Scores(const std::string& data) {
  return Column(data, "SELECT value FROM award_records WHERE kind = 1 ORDER BY lamp");
}

// Seed 1's first round lights an apple (5 on the board): with the cheese the board is doubled a second
// after the use, so the apple wins 10, which the cat gets on the server; one cheese is used up.
TEST(ItemEffectsE2E, ACheeseDoublesTheBoardAndTheRoundsWinReachesTheCat) {
  E2E::CatgameSession session;
  const auto args = E2E::SeededFeedRoom(session);
  MakePlayerWithItems(session, args);
  auto run = session.RunScript(EnterFeedRoomAgain() + "expect " + kBoard + "1: 5\n" + UseItem(3, "Cheese") +
                                   "wait 0.5\n"
                                   "show\n"
                                   "wait 2\n"
                                   "show\n"
                                   "click IncreaseAllView.increaseAllInOneTimeButton_\n"
                                   "wait 0.2\n"
                                   "click GamblingStartView.startButton_\n"
                                   "wait 8\n"
                                   "expect " +
                                   kWon + "10\n" + kLeave + "quit\n",
                               args);
  ASSERT_EQ(run.exitCode, 0) << E2E::Describe(run);
  const std::string shown = E2E::Screen(run, 0);
  EXPECT_NE(
      shown.find(std::string("text ") + kFeedRoom + "HotCheeseEffectView/animatorPlayer_/caption_: Cheese\n"),
      std::string::npos)
      << shown;
  EXPECT_NE(shown.find(kBoard + "1: 5\n"), std::string::npos) << "not raised yet\n" << shown;
  EXPECT_NE(shown.find("ItemView3/openItemBtn_ (not interactable)"), std::string::npos) << shown;
  const std::string raised = E2E::Screen(run, 1);
  for (const char* board : {"0: 4\n", "1: 10\n", "2: 40\n", "8: 200\n"})
    EXPECT_NE(raised.find(kBoard + board), std::string::npos) << board << raised;
  EXPECT_EQ(raised.find("HotCheeseEffectView/animatorPlayer_"), std::string::npos) << raised;
  EXPECT_EQ(raised.find("(not interactable)"), std::string::npos) << "its show is over\n" << raised;
  EXPECT_NE(E2E::Screen(run, 2).find("LeaveGameDialogView/heartNumberText_: 10\n"), std::string::npos)
      << E2E::Screen(run, 2);
  EXPECT_EQ(run.errors.find("Exception"), std::string::npos) << run.errors;

  const std::string& data = session.DataFolder();
  EXPECT_EQ(Column(data, "SELECT count FROM items ORDER BY item_id"), (std::vector<long long>{2, 1}));
  EXPECT_EQ(Column(data, "SELECT intimacy FROM pets WHERE pet_id = 0"),
            std::vector<long long>{E2E::CatgameSession::PastTutorialsIntimacy(2) + 10});
  // Scores in the server's lamp order: the apple is 1.
  EXPECT_EQ(Scores(data), (std::vector<long long>{0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

// With a table whose extra-lamp chance is 0.5, the firework's factor 2 makes it certain: seed 3's round
// adds two extra lamps, which win 7 in all; the background fires while the firework lasts.
TEST(ItemEffectsE2E, AFireworkBringsExtraLampsWhoseWinReachesTheCat) {
  E2E::CatgameSession session;
  const std::string assets = session.CopyAssets();
  E2E::CatgameSession::SetCsvColumn(assets + "/WheelAward/AdditionalAwardProbabilities.csv", "Trigger",
                                    "0.5");
  auto args = session.StartCatsAtLevel(2);
  args.insert(args.end(), {"--seed", "3", "--assets", assets});
  MakePlayerWithItems(session, args);
  std::string script = EnterFeedRoomAgain() + UseItem(2, "Shinning Firework") +
                       "wait 0.5\n"
                       "show\n"
                       "wait 1.5\n"
                       "show\n"
                       "click IncreaseAllView.increaseAllInOneTimeButton_\n"
                       "wait 0.2\n"
                       "click GamblingStartView.startButton_\n"
                       "wait 6\n"
                       "expect number " +
                       std::string(kFeedRoom) +
                       "OnceMoreAwardView/onceMoreNumber_: 2\n"
                       "wait 1\n"
                       "expect drawn award: Additional at lamp 17\n"
                       "wait 6\n"
                       "show\n" +
                       kLeave + "quit\n";
  auto run = session.RunScript(script, args);
  ASSERT_EQ(run.exitCode, 0) << E2E::Describe(run);
  const std::string used = E2E::Screen(run, 0);
  for (const std::string& line :
       {std::string(kFeedRoom) +
            "ShinningFireworkEffectView/fireWorkEffectPlayer/caption_: Shinning Firework\n",
        std::string(kFeedRoom) + "ItemEffectBgView/shinningFireworkBgAnimator_/caption_: Fireworks\n"})
    EXPECT_NE(used.find(line), std::string::npos) << line << used;
  const std::string later = E2E::Screen(run, 1);
  EXPECT_EQ(later.find("ShinningFireworkEffectView/fireWorkEffectPlayer"), std::string::npos) << later;
  EXPECT_NE(later.find("ItemEffectBgView/shinningFireworkBgAnimator_/caption_: Fireworks\n"),
            std::string::npos)
      << later;
  const std::string won = E2E::Screen(run, 2);
  EXPECT_NE(won.find("lamp ring: lit 6, 7, 17\n"), std::string::npos) << won;
  EXPECT_NE(won.find(kWon + "7\n"), std::string::npos) << won;
  EXPECT_NE(E2E::Screen(run, 3).find("LeaveGameDialogView/heartNumberText_: 7\n"), std::string::npos)
      << E2E::Screen(run, 3);
  EXPECT_EQ(run.errors.find("Exception"), std::string::npos) << run.errors;

  const std::string& data = session.DataFolder();
  EXPECT_EQ(Column(data, "SELECT count FROM items ORDER BY item_id"), (std::vector<long long>{1, 2}));
  EXPECT_EQ(Column(data, "SELECT intimacy FROM pets WHERE pet_id = 0"),
            std::vector<long long>{E2E::CatgameSession::PastTutorialsIntimacy(2) + 7});
  long long total = 0;
  for (long long score : Scores(data)) total += score;
  EXPECT_EQ(total, 7);
}

}  // namespace ItemEffectsE2ETest

// The pin-ball game from the select-game panel: a ball bought at the ratio, balls landing in cups and
// paying out, leaving through the leave question or the continue question, the statement, and the coins
// and intimacy the room and the server keep.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catgame_process.h"

namespace {

constexpr const char* kPinBallCanvas = "PinBallSceneBuilder/PinBallCanvas/";
constexpr const char* kPinBallRoomCoins = "text GameLogicControllerCanvas/creditView_/currencyText_: ";
using E2E::ServerColumn;

// From the pet room after the loading into the pin-ball room: cat 0's activity menu, the select-game
// panel's pin-ball button.
std::string EnterPinBallRoomScript() { return E2E::EnterMiniGameScript("enterPinBallGameButton_"); }

std::string PinBallCredit(int coins) {
  return std::string("number ") + kPinBallCanvas + "CreditView/creditNumber_: " + std::to_string(coins);
}

// One ball at the first ratio (1): the balance drops by it; leaving shows the statement, and the room and
// the server have the coin spent.
TEST(PinBallE2E, AShotCostsTheRatioAndLeavingSettlesTheSpendingThroughTheStatement) {
  E2E::CatgameSession session;
  auto run = session.RunScript(EnterPinBallRoomScript() + "show\n" + "expect " + PinBallCredit(3000) +
                                   "\n"
                                   "click PlayerControlView.shootButton_\n"
                                   "wait 6\n"
                                   "expect " +
                                   PinBallCredit(2999) +
                                   "\n"
                                   "expect PlayerControlView/shootButton_\n"
                                   "click FrameView.leaveButton_\n"
                                   "wait 1\n"
                                   "click LeaveGameDialogView.yesButton_\n"
                                   "wait 1\n"
                                   "show\n"
                                   "wait 10\n"
                                   "click GameResultStatementView.exitButton_\n"
                                   "wait 1\n"
                                   "show\n"
                                   "quit\n",
                               E2E::SeededFeedRoom(session));
  ASSERT_EQ(run.exitCode, 0) << E2E::Describe(run);
  const std::string game = E2E::Screen(run, 0);
  for (const std::string& line : {std::string("text ") + kPinBallCanvas + "FrameView/ratioText_: 1",
                                  std::string("number ") + kPinBallCanvas + "FrameView/ballPriceNumber_: 1",
                                  std::string("number ") + kPinBallCanvas + "ScoreView/ticketNumber_: 0"})
    EXPECT_NE(game.find(line + "\n"), std::string::npos) << line << "\n" << game;
  const std::string statement = E2E::Screen(run, 1);
  EXPECT_NE(statement.find("GameResultStatementView"), std::string::npos) << statement;
  EXPECT_EQ(statement.find(kPinBallCanvas), std::string::npos) << statement;
  const std::string room = E2E::Screen(run, 2);
  EXPECT_NE(room.find(std::string(kPinBallRoomCoins) + "2999\n"), std::string::npos) << room;
  EXPECT_NE(room.find("ActivityMenuView/interactButton"), std::string::npos) << room;
  const std::string& data = session.DataFolder();
  EXPECT_EQ(ServerColumn(data, "SELECT credits FROM players"), std::vector<long long>{2999});
  EXPECT_EQ(ServerColumn(data, "SELECT pinball_balls FROM players"), std::vector<long long>{1});
}

// Coins for one ball: after it the continue question is on top; its store opens and closes back to it, and
// its leave ends the game like the leave button: statement, then the room with no coins.
TEST(PinBallE2E, TheLastBallOffersTheStoreThenLeavesThroughTheContinueQuestion) {
  E2E::CatgameSession session;
  auto args = E2E::SeededFeedRoom(session);
  E2E::CatgameSession::SetJsonMember(args[1] + "/Rules.json", "StartCredits", 1);
  auto run = session.RunScript(
      EnterPinBallRoomScript() + "expect " + PinBallCredit(1) +
          "\n"
          "click PlayerControlView.shootButton_\n"
          "wait 6\n"
          "expect " +
          PinBallCredit(0) +
          "\n"
          "expect dialog on top: GameSystemRootView/GameSystemCanvas/ContinueGameDialogView\n"
          "click ContinueGameDialogView.addCreditButton_\n"
          "wait 1\n"
          "show\n"
          "click GameSystemStoreView.exitButton_\n"
          "wait 1\n"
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
  EXPECT_NE(store.find("GameSystemStoreView/exitButton_"), std::string::npos) << store;
  const std::string statement = E2E::Screen(run, 1);
  EXPECT_EQ(statement.find("ContinueGameDialogView"), std::string::npos) << statement;
  EXPECT_NE(statement.find("GameResultStatementView"), std::string::npos) << statement;
  const std::string room = E2E::Screen(run, 2);
  EXPECT_NE(room.find(std::string(kPinBallRoomCoins) + "0\n"), std::string::npos) << room;
  EXPECT_EQ(ServerColumn(session.DataFolder(), "SELECT credits FROM players"), std::vector<long long>{0});
}

// The number a screen lists for an element, or -1.
long long ListedNumber(const std::string& screen, const std::string& element) {
  const std::string prefix = std::string("number ") + kPinBallCanvas + element + ": ";
  const std::size_t at = screen.find(prefix);
  if (at == std::string::npos) return -1;
  return std::stoll(screen.substr(at + prefix.size()));
}

// The score pop-ups a screen lists, as "CupScoreView<n>: points".
std::vector<std::string> ScorePopUps(const std::string& screen) {
  std::vector<std::string> popUps;
  const std::string prefix = std::string("number ") + kPinBallCanvas + "CupScoreViewPool/";
  for (std::size_t at = screen.find(prefix); at != std::string::npos; at = screen.find(prefix, at + 1)) {
    const std::size_t end = screen.find('\n', at);
    std::string line = screen.substr(at + prefix.size(), end - at - prefix.size());
    const std::size_t number = line.find("/cupScoreNumber_");
    if (number != std::string::npos) line.erase(number, std::string("/cupScoreNumber_").size());
    popUps.push_back(line);
  }
  return popUps;
}

// A seeded game of four shots at ratio 1 on the table: every ball falls through the pins into a cup of the
// row, a score cup's points pop up over it as the score rises by them, and the shoot button is back before
// each next shot. Leaving, the statement's gain is the last score, and the server has the cat's intimacy
// raised by it.
TEST(PinBallE2E, BallsLandInCupsAndTheirPointsPayOutToTheCat) {
  constexpr int kShots = 4;
  constexpr int kLooksPerShot = 14;  // every half second for seven seconds: a ball, the pause and the new row
  E2E::CatgameSession session;
  std::string script = EnterPinBallRoomScript();
  for (int shot = 0; shot < kShots; ++shot) {
    script +=
        "expect PlayerControlView/shootButton_\n"
        "click PlayerControlView.shootButton_\n";
    for (int look = 0; look < kLooksPerShot; ++look) script += "wait 0.5\nshow\n";
  }
  script +=
      "show\n"
      "click FrameView.leaveButton_\n"
      "wait 1\n"
      "click LeaveGameDialogView.yesButton_\n"
      "wait 10\n"
      "show\n"
      "click GameResultStatementView.exitButton_\n"
      "wait 1\n"
      "quit\n";
  const std::string& data = session.DataFolder();
  auto args = E2E::SeededFeedRoom(session);
  auto run = session.RunScript(script, args);
  ASSERT_EQ(run.exitCode, 0) << E2E::Describe(run);
  long long score = 0;
  int paid = 0;
  for (int shot = 0; shot < kShots; ++shot) {
    int rises = 0;
    for (int look = 0; look < kLooksPerShot; ++look) {
      const std::string screen = E2E::Screen(run, shot * kLooksPerShot + look);
      const long long shown = ListedNumber(screen, "ScoreView/ticketNumber_");
      EXPECT_GE(shown, score) << screen;
      if (shown > score) {
        // The ball's points pop up as they are paid.
        ++rises;
        const std::vector<std::string> popUps = ScorePopUps(screen);
        ASSERT_EQ(popUps.size(), 1u) << screen;
        EXPECT_NE(popUps[0].find(": " + std::to_string(shown - score)), std::string::npos) << popUps[0];
      }
      score = shown;
      EXPECT_EQ(ListedNumber(screen, "CreditView/creditNumber_"), 2999 - shot) << screen;
    }
    EXPECT_LE(rises, 1) << "one ball a shot";
    paid += rises;
  }
  EXPECT_GT(paid, 0) << "the seed pays out in no shot";
  const std::string last = E2E::Screen(run, kShots * kLooksPerShot);
  EXPECT_EQ(ListedNumber(last, "ScoreView/ticketNumber_"), score);
  const std::string statement = E2E::Screen(run, kShots * kLooksPerShot + 1);
  // The cat started with the intimacy past the tutorials at its level.
  const long long start = E2E::CatgameSession::PastTutorialsIntimacy(2);
  EXPECT_NE(statement.find("petIntimacyText_: " + std::to_string(start + score) + "/1500\n"),
            std::string::npos)
      << statement;
  EXPECT_EQ(ServerColumn(data, "SELECT credits FROM players"), std::vector<long long>{2996});
  EXPECT_EQ(ServerColumn(data, "SELECT pinball_balls FROM players"), std::vector<long long>{4});
  EXPECT_EQ(ServerColumn(data, "SELECT intimacy FROM pets WHERE room_slot = 0"),
            std::vector<long long>{start + score});
}

}  // namespace

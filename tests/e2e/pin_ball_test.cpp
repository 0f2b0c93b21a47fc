// The pin-ball game from the select-game panel: a ball bought at the ratio, leaving through the leave
// question or the continue question, the statement, and the coins the room and the server keep.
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
                                   "wait 2\n"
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

}  // namespace

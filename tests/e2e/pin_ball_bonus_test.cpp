// The pin-ball bonus as a player meets it, on copied tables whose cup rows are all heart cups, whose draws
// all give the bonus and whose rainbow row is worth a point a cup: five balls buy the draw, the bonus
// pop-up announces the rainbow shoot, one press fires its free burst, the win-score panel counts the
// rainbow cups, the settle panel pays them into the score, and leaving hands that score to the cat.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catgame_process.h"
#include "pin_ball_scripts.h"

namespace {

constexpr const char* kBonusCanvas = "PinBallSceneBuilder/PinBallCanvas/";

// The number a screen lists for an element of the pin-ball canvas, or -1.
long long BonusListed(const std::string& screen, const std::string& element) {
  const std::string prefix = std::string("number ") + kBonusCanvas + element + ": ";
  const std::size_t at = screen.find(prefix);
  return at == std::string::npos ? -1 : std::stoll(screen.substr(at + prefix.size()));
}

TEST(PinBallBonusE2E, TheBonusFiresAFreeRainbowBurstWhoseWinScoreIsSettledIntoTheScoreAndTheCat) {
  E2E::CatgameSession session;
  const std::string assets = session.CopyAssets();
  E2E::AllHeartCups(assets);
  for (int cup = 1; cup <= 7; ++cup)
    E2E::CatgameSession::SetCsvColumn(assets + "/PinBallGame/Cup/RainbowCupArrangement.csv",
                                      "Cup" + std::to_string(cup), "1");
  E2E::AllDrawsGive(assets, 0);
  auto args = E2E::SeededFeedRoom(session);
  args.insert(args.end(), {"--assets", assets});
  std::string script = E2E::EnterMiniGameScript("enterPinBallGameButton_");
  for (int ball = 0; ball < 5; ++ball) script += "click PlayerControlView.shootButton_\nwait 8\n";
  // The last heart's flight, the roller's 8.4 s and the pop-up's first seconds.
  constexpr int kDrawLooks = 10;
  for (int look = 0; look < kDrawLooks; ++look) script += "wait 1\nshow\n";
  // From the pop-up until the burst is ready shooting is off, so the presses before it do nothing; the
  // burst then keeps it off until the rainbow shoot has ended.
  constexpr int kPresses = 8;
  for (int press = 0; press < kPresses; ++press)
    script += "click PlayerControlView.shootButton_\nwait 1\nshow\n";
  constexpr int kSettleLooks = 22;
  for (int look = 0; look < kSettleLooks; ++look) script += "wait 1\nshow\n";
  script +=
      "click FrameView.leaveButton_\n"
      "wait 1\n"
      "click LeaveGameDialogView.yesButton_\n"
      "wait 10\n"
      "show\n"
      "click GameResultStatementView.exitButton_\n"
      "wait 1\n"
      "quit\n";
  auto run = session.RunScript(script, args);
  ASSERT_EQ(run.exitCode, 0) << E2E::Describe(run);
  const int looks = kDrawLooks + kPresses + kSettleLooks;
  int popUp = -1;
  long long winScore = -1;
  int settleOpened = -1;
  long long settleTotal = -1;
  bool countedDown = false;
  long long score = 0;
  for (int look = 0; look < looks; ++look) {
    const std::string screen = E2E::Screen(run, look);
    if (popUp < 0 && screen.find(std::string("text ") + kBonusCanvas +
                                 "GetBonusAwardView/bonusText_: BONUS\n") != std::string::npos)
      popUp = look;
    const long long shownWin = BonusListed(screen, "RainbowShootWinScoreView/number_");
    if (shownWin >= 0) winScore = shownWin;
    const long long settle = BonusListed(screen, "CupScoreSettleView/scoreNumber_");
    if (settle >= 0 && settleOpened < 0) {
      settleOpened = look;
      settleTotal = settle;
    }
    if (settle > 0 && settle < settleTotal) countedDown = true;
    const long long shownScore = BonusListed(screen, "ScoreView/ticketNumber_");
    EXPECT_GE(shownScore, score) << screen;
    score = shownScore;
    EXPECT_EQ(BonusListed(screen, "CreditView/creditNumber_"), 2995) << "the burst is free\n" << screen;
  }
  ASSERT_GE(popUp, 0) << "the bonus pop-up never showed\n" << E2E::Screen(run, kDrawLooks - 1);
  ASSERT_LT(popUp, kDrawLooks) << "the presses must come after the pop-up showed";
  ASSERT_GE(settleOpened, 0) << "the settle panel never opened\n" << E2E::Screen(run, looks - 1);
  EXPECT_GT(settleTotal, 0) << "no ball of the burst fell into a rainbow cup";
  EXPECT_EQ(winScore, settleTotal) << "the panel settles the rainbow's win score";
  EXPECT_TRUE(countedDown) << "the settle panel counts down as the points fly";
  EXPECT_EQ(score, settleTotal) << "the score rose by the settled total";
  EXPECT_EQ(BonusListed(E2E::Screen(run, looks - 1), "CupScoreSettleView/scoreNumber_"), -1) << "closed";
  const std::string statement = E2E::Screen(run, looks);
  const long long start = E2E::CatgameSession::PastTutorialsIntimacy(2);
  EXPECT_NE(statement.find("petIntimacyText_: " + std::to_string(start + score) + "/1500\n"),
            std::string::npos)
      << statement;
  const std::string& data = session.DataFolder();
  EXPECT_EQ(E2E::ServerColumn(data, "SELECT intimacy FROM pets WHERE room_slot = 0"),
            std::vector<long long>{start + score});
  EXPECT_EQ(E2E::ServerColumn(data, "SELECT credits FROM players"), std::vector<long long>{2995});
  EXPECT_EQ(E2E::ServerColumn(data, "SELECT pinball_balls FROM players"), std::vector<long long>{5});
}

}  // namespace

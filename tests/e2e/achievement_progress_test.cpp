// Achievement progress a player sees: twenty pin-ball balls in one day complete today's pin-ball quest,
// so at the next start the room's achievement button shows its "New" mark; the server keeps the balls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catgame_process.h"

namespace AchievementProgressE2E {

constexpr const char* kAchievementMark = "newAchievementHintObject_: New";

}  // namespace AchievementProgressE2E

TEST(AchievementProgressE2E, TwentyBallsTodayMarkTheAchievementButtonAtTheNextStart) {
  using namespace AchievementProgressE2E;
  E2E::CatgameSession session;
  const auto args = E2E::SeededFeedRoom(session);
  std::string shots;
  // A ball is bought and shot when the gun is ready again: once it has fallen through the table, the cup
  // scores have shown and the cups are rearranged.
  for (int ball = 0; ball < 20; ++ball) shots += "click PlayerControlView.shootButton_\nwait 10\n";
  auto play = session.RunScript(E2E::EnterMiniGameScript("enterPinBallGameButton_") + "show\n" + shots +
                                    "click FrameView.leaveButton_\n"
                                    "wait 1\n"
                                    "click LeaveGameDialogView.yesButton_\n"
                                    "wait 10\n"
                                    "click GameResultStatementView.exitButton_\n"
                                    "wait 2\n"
                                    "show\n"
                                    "quit\n",
                                args);
  ASSERT_EQ(play.exitCode, 0) << E2E::Describe(play);
  // Before the game nothing waited to be claimed.
  EXPECT_EQ(E2E::Screen(play, 0).find(kAchievementMark), std::string::npos) << E2E::Screen(play, 0);
  EXPECT_EQ(E2E::ServerColumn(session.DataFolder(), "SELECT pinball_balls FROM players"),
            std::vector<long long>{20});
  EXPECT_NE(E2E::ReadFile(session.DataFolder() + "/AccountData/Achievement/DailyRecords/DailyPinBallGame.txt")
                .find("\"BallCount\":20"),
            std::string::npos);

  auto next = session.RunScript(
      E2E::EnterMainSceneScript(false) + "wait 3\nexpect " + kAchievementMark + "\nshow\nquit\n", args);
  ASSERT_EQ(next.exitCode, 0) << E2E::Describe(next);
}

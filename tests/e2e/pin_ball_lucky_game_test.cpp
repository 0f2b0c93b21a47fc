// The pin-ball lucky game as a player meets it, on copied tables whose cup rows are all heart cups and whose
// draws all give the double shoot: five balls send five hearts to the fish slots, the roller draws, the
// double shoot's pop-up shows, then its counter; from the next cup row on, each shot takes one of its two.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catgame_process.h"
#include "pin_ball_scripts.h"

namespace {

constexpr const char* kCanvas = "PinBallSceneBuilder/PinBallCanvas/";

bool Lists(const std::string& screen, const std::string& line) {
  return screen.find(std::string("number ") + kCanvas + line + "\n") != std::string::npos;
}

TEST(PinBallLuckyGameE2E, FiveHeartsDrawTheDoubleShootWhoseTwoShotsCountDownOnItsCounter) {
  E2E::CatgameSession session;
  const std::string assets = session.CopyAssets();
  E2E::AllHeartCups(assets);
  E2E::AllDrawsGive(assets, 1);
  auto args = E2E::SeededFeedRoom(session);
  args.insert(args.end(), {"--assets", assets});
  std::string script = E2E::EnterMiniGameScript("enterPinBallGameButton_");
  for (int ball = 0; ball < 5; ++ball) script += "click PlayerControlView.shootButton_\nwait 8\n";
  // The draw: the last heart's flight, half a second, the roller's 6.2 s, then the pop-up's 2.5 s.
  constexpr int kLooks = 14;
  for (int look = 0; look < kLooks; ++look) script += "wait 1\nshow\n";
  // Shot 6 brings the cup row that switches the double shoot on; shot 7 is double and takes one.
  script +=
      "click PlayerControlView.shootButton_\n"
      "wait 8\n"
      "show\n"
      "click PlayerControlView.shootButton_\n"
      "wait 8\n"
      "show\n";
  script += E2E::LeavePinBallAndQuitScript();
  auto run = session.RunScript(script, args);
  ASSERT_EQ(run.exitCode, 0) << E2E::Describe(run);
  int popUp = -1;
  int counter = -1;
  for (int look = 0; look < kLooks; ++look) {
    const std::string screen = E2E::Screen(run, look);
    if (popUp < 0 && Lists(screen, "GetDoubleShootItemView/number_: 1")) popUp = look;
    if (counter < 0 && Lists(screen, "DoubleShootItemCountView/number_: 2")) counter = look;
  }
  ASSERT_GE(popUp, 0) << "the pop-up never showed\n" << E2E::Screen(run, kLooks - 1);
  ASSERT_GT(counter, popUp) << "the counter shows once the pop-up has granted\n"
                            << E2E::Screen(run, kLooks - 1);
  EXPECT_FALSE(Lists(E2E::Screen(run, kLooks - 1), "GetDoubleShootItemView/number_: 1"));
  const std::string sixth = E2E::Screen(run, kLooks);
  EXPECT_TRUE(Lists(sixth, "DoubleShootItemCountView/number_: 2")) << sixth;
  EXPECT_TRUE(Lists(sixth, "CreditView/creditNumber_: 2994")) << sixth;
  const std::string seventh = E2E::Screen(run, kLooks + 1);
  EXPECT_TRUE(Lists(seventh, "DoubleShootItemCountView/number_: 1")) << seventh;
  EXPECT_TRUE(Lists(seventh, "CreditView/creditNumber_: 2993")) << "a double shot costs one ball\n"
                                                                << seventh;
  EXPECT_EQ(E2E::ServerColumn(session.DataFolder(), "SELECT pinball_balls FROM players"),
            std::vector<long long>{7});
  EXPECT_EQ(E2E::ServerColumn(session.DataFolder(), "SELECT credits FROM players"),
            std::vector<long long>{2993});
}

}  // namespace

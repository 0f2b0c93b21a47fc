// The pin-ball treasures as a player meets them, on copied tables whose cup rows are all heart cups and
// whose draws all give one treasure: five balls buy the draw, the chest or the bag opens and its shots show
// on the item counters; from the next cup row on, a shot takes one of each, and the server has the coins and
// balls the shots cost.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "catgame_process.h"
#include "pin_ball_scripts.h"

namespace {

constexpr const char* kTreasureCanvas = "PinBallSceneBuilder/PinBallCanvas/";

bool ListsNumber(const std::string& screen, const std::string& line) {
  return screen.find(std::string("number ") + kTreasureCanvas + line + "\n") != std::string::npos;
}

// Every line and slot of a treasure's award file holds `cell`; `typeLine` goes first when the file has one.
void WriteAwards(const std::string& path, int slots, const std::string& typeLine, const std::string& cell) {
  std::ofstream file(path, std::ios::trunc);
  file << "TargetPayout";
  for (int slot = 0; slot < slots; ++slot) file << ",Slot" << slot;
  file << "\n" << typeLine;
  for (int payout = 0; payout <= 6; ++payout) {
    file << payout;
    for (int slot = 0; slot < slots; ++slot) file << "," << cell;
    file << "\n";
  }
}

struct TreasureRun {
  E2E::CatgameSession session;
  E2E::CatgameRun run;
};

// Five heart shots and `looks` looks a second apart at the draw and its pop-up, then two shots with a look
// after each, then leaving.
void PlayTreasure(TreasureRun& t, int award, int looks, void (*tables)(const std::string& assets)) {
  const std::string assets = t.session.CopyAssets();
  E2E::AllHeartCups(assets);
  E2E::AllDrawsGive(assets, award);
  tables(assets);
  auto args = E2E::SeededFeedRoom(t.session);
  args.insert(args.end(), {"--assets", assets});
  std::string script = E2E::EnterMiniGameScript("enterPinBallGameButton_");
  for (int ball = 0; ball < 5; ++ball) script += "click PlayerControlView.shootButton_\nwait 8\n";
  for (int look = 0; look < looks; ++look) script += "wait 1\nshow\n";
  for (int shot = 0; shot < 2; ++shot) script += "click PlayerControlView.shootButton_\nwait 8\nshow\n";
  script += E2E::LeavePinBallAndQuitScript();
  t.run = t.session.RunScript(script, args);
}

void ExpectServerSpentSevenBalls(TreasureRun& t) {
  EXPECT_EQ(E2E::ServerColumn(t.session.DataFolder(), "SELECT pinball_balls FROM players"),
            std::vector<long long>{7});
  EXPECT_EQ(E2E::ServerColumn(t.session.DataFolder(), "SELECT credits FROM players"),
            std::vector<long long>{2993});
}

// The chest holds three shots of the multiple shoot: it shows 3, the counter then shows 3, and the seventh
// shot, three balls for one coin, leaves 2.
TEST(PinBallTreasureE2E, TheChestOpensOnThreeMultipleShotsThatTheCounterCountsDown) {
  constexpr int kLooks = 16;
  TreasureRun t;
  PlayTreasure(t, 4, kLooks, [](const std::string& assets) {
    WriteAwards(assets + "/PinBallGame/LuckyGame/TreasureAwardsTable.csv", 5,
                "Type,TripleShoot,TripleShoot,TripleShoot,TripleShoot,TripleShoot\n", "3");
  });
  ASSERT_EQ(t.run.exitCode, 0) << E2E::Describe(t.run);
  int chest = -1;
  int counter = -1;
  for (int look = 0; look < kLooks; ++look) {
    const std::string screen = E2E::Screen(t.run, look);
    if (chest < 0 && ListsNumber(screen, "GetRedTreasureItemView/numbers_0: 3")) chest = look;
    if (counter < 0 && ListsNumber(screen, "MultipleShootItemCountView/number_: 3")) counter = look;
  }
  ASSERT_GE(chest, 0) << "the chest never showed its shots\n" << E2E::Screen(t.run, kLooks - 1);
  ASSERT_GT(counter, chest) << "the counter shows once the chest has granted\n"
                            << E2E::Screen(t.run, kLooks - 1);
  EXPECT_FALSE(ListsNumber(E2E::Screen(t.run, kLooks - 1), "GetRedTreasureItemView/numbers_0: 3"));
  const std::string sixth = E2E::Screen(t.run, kLooks);
  EXPECT_TRUE(ListsNumber(sixth, "MultipleShootItemCountView/number_: 3")) << sixth;
  const std::string seventh = E2E::Screen(t.run, kLooks + 1);
  EXPECT_TRUE(ListsNumber(seventh, "MultipleShootItemCountView/number_: 2")) << seventh;
  EXPECT_TRUE(ListsNumber(seventh, "CreditView/creditNumber_: 2993")) << "three balls cost one\n" << seventh;
  ExpectServerSpentSevenBalls(t);
}

// Every bag holds the funnel, the multiple shoot and the double shoot: each counter shows 1 once its prop
// was shown, and the seventh shot uses all three.
TEST(PinBallTreasureE2E, TheBagGrantsOneShotOfEachOfItsPropsAndTheNextShotUsesThemAll) {
  constexpr int kLooks = 22;
  TreasureRun t;
  PlayTreasure(t, 6, kLooks, [](const std::string& assets) {
    WriteAwards(assets + "/PinBallGame/LuckyGame/LuckyBagAwardsTable.csv", 7, "", "1110");
  });
  ASSERT_EQ(t.run.exitCode, 0) << E2E::Describe(t.run);
  const std::vector<std::string> counters = {"MagicFunnelItemCountView", "MultipleShootItemCountView",
                                             "DoubleShootItemCountView"};
  std::vector<int> shownAt(counters.size(), -1);
  for (int look = 0; look < kLooks; ++look) {
    const std::string screen = E2E::Screen(t.run, look);
    for (std::size_t i = 0; i < counters.size(); ++i)
      if (shownAt[i] < 0 && ListsNumber(screen, counters[i] + "/number_: 1")) shownAt[i] = look;
  }
  for (std::size_t i = 0; i < counters.size(); ++i)
    ASSERT_GE(shownAt[i], 0) << counters[i] << " never showed\n" << E2E::Screen(t.run, kLooks - 1);
  EXPECT_LT(shownAt[0], shownAt[1]) << "the funnel's prop comes first";
  EXPECT_LT(shownAt[1], shownAt[2]) << "the double shoot's last";
  const std::string seventh = E2E::Screen(t.run, kLooks + 1);
  for (const std::string& counter : counters)
    EXPECT_EQ(seventh.find(counter + "/number_"), std::string::npos) << "used up\n" << seventh;
  EXPECT_TRUE(ListsNumber(seventh, "CreditView/creditNumber_: 2993")) << seventh;
  ExpectServerSpentSevenBalls(t);
}

}  // namespace

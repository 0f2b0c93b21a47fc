/*
 * Checks how often the fruit draw wins, the award that lights the whole ring, and the shuffling of
 * that ring. The rate test builds its drawer around a plain seeded lottery, while the award tests
 * use the rig so that bets, ratio and bar magnifications reach the scores.
 */
#include "slotgame/award/fruit_award.h"

#include <gtest/gtest.h>

#include <set>

#include "award_rig.h"
#include "engine/core/random.h"

using namespace AwardTest;

namespace {

FruitAwardDrawer Drawer(float p) {
  FruitAwardDrawer drawer(
      std::make_shared<LotContainer>(std::vector<float>{0.0f}, std::make_shared<Engine::Random>(7u)));
  FruitAwardSetting setting;
  setting.triggerProbability = {p, 1.0f - p};
  drawer.SetSetting(setting);
  return drawer;
}

int Wins(FruitAwardDrawer& drawer, int draws) {
  int wins = 0;
  for (int i = 0; i < draws; ++i) {
    drawer.Draw();
    // IsWon tells about the latest draw, so it is read after each one.
    wins += drawer.IsWon();
  }
  return wins;
}

}  // namespace

// A p outside 0..1 draws as if clamped, never as a negative lot.
TEST(FruitAwardDrawer, HitsAboutOneDrawInAHundredAtOnePercent) {
  auto rare = Drawer(0.01f);
  const int wins = Wins(rare, 10000);
  // 10000 draws at 0.01 average 100 wins with a standard deviation of about 10, so the bounds lie
  // two deviations out.
  EXPECT_GE(wins, 80);
  EXPECT_LE(wins, 120);
  auto always = Drawer(1.5f);
  EXPECT_EQ(Wins(always, 50), 50);
  auto never = Drawer(-0.2f);
  EXPECT_EQ(Wins(never, 50), 0);
}

TEST(FruitAwardCreator, EveryLampOnceWithTheBarsPaidByTheBarSlot) {
  struct Case {
    int barBets;
    int smallBar;
    int bigBar;
  } cases[] = {{3, 1500, 3000}, {0, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.barBets);
    AwardRig rig;
    // Set before SetUp, which copies these ratios. With 3 bets and ratio 10 they give 50 × 3 × 10
    // = 1500 and 100 × 3 × 10 = 3000.
    rig.Ratios().SmallBarMag = 50;
    rig.Ratios().BigBarMag = 100;
    rig.SetUp(QuietSet());
    rig.Get<BetRatioPresenter>()->SetBetRatio(10);
    rig.Bet(0, c.barBets);
    auto award = rig.Get<FruitAwardCreator>()->Create();
    EXPECT_EQ(award->awardType, AwardType::Fruit);
    EXPECT_EQ(award->AwardID, 12);
    ASSERT_EQ(award->AdditionalAwards.size(), 24u);
    std::set<int> positions;
    PositionIdAndLampEnumConverter ring(std::make_shared<Engine::Random>(1u));
    for (const auto& lamp : award->AdditionalAwards) {
      positions.insert(lamp.AwardID);
      EXPECT_EQ(lamp.lampEnum, ring.GetLampEnum(lamp.AwardID));
      if (lamp.lampEnum == LampEnum::SmallBar) {
        EXPECT_EQ(lamp.Score, c.smallBar);
      }
      if (lamp.lampEnum == LampEnum::BigBar) {
        EXPECT_EQ(lamp.Score, c.bigBar);
      }
    }
    // 24 distinct positions with lowest 0 and highest 23 leave no gap, so each position occurs
    // exactly once.
    EXPECT_EQ(positions.size(), 24u);
    EXPECT_EQ(*positions.begin(), 0);
    EXPECT_EQ(*positions.rbegin(), 23);
  }
}

TEST(FullAwardCreator, ShufflesTheRingDifferentlyFromDrawToDraw) {
  AwardRig rig;
  auto creator = rig.Get<FullAwardCreator>();
  EXPECT_NE(creator->CreateFullAwards(), creator->CreateFullAwards());
}

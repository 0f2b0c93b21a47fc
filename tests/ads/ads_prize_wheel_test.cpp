// The prize wheel's table and its draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ads/definitions/ads_prize_wheel_loader.h"
#include "ads/prizewheel/ads_prize_wheel_handler.h"
#include "engine/core/random.h"
#include "support/captured_log.h"
#include "support/csv_loaders.h"
#include "support/test_folders.h"

namespace {

using namespace GameLogic::AdsSystem;
using Logging::LogLevelEnum;

// The five prizes differ in amount, 100 to 500, and in probability; the draw under test depends on
// the probabilities alone.
AdsPrizeWheelAwardData Row(float p0, float p1, float p2, float p3, float p4) {
  AdsPrizeWheelAwardData row;
  const float probabilities[] = {p0, p1, p2, p3, p4};
  for (int i = 0; i < 5; ++i) row.probabilities[i] = {"C", 100 * (i + 1), probabilities[i]};
  return row;
}

// The draw adds up probabilities in slot order and stops at the first sum that is not below the
// number. For 0.92 the sums are 0.5, 0.7, 0.9 and 0.95, so index 3 is drawn. The comparison
// includes equality, which is why 0 picks the first slot even at probability 0. If no sum reaches
// the number, the result falls back to index 0.
TEST(AdsPrizeWheelHandler, DrawsTheFirstPrizeWhoseRunningSumReachesTheNumber) {
  const struct {
    const char* what;
    AdsPrizeWheelAwardData row;
    float r;
    int drawn;
  } cases[] = {
      {"0.6 after 0.5", Row(0.5f, 0.2f, 0.2f, 0.05f, 0.05f), 0.6f, 1},
      {"0.92 after 0.9", Row(0.5f, 0.2f, 0.2f, 0.05f, 0.05f), 0.92f, 3},
      {"1 reaches the last", Row(0.5f, 0.2f, 0.2f, 0.05f, 0.05f), 1.0f, 4},
      {"0 draws the first, even at probability 0", Row(0, 0.5f, 0.5f, 0, 0), 0, 0},
      {"a prize of probability 0 is skipped", Row(0.3f, 0, 0.7f, 0, 0), 0.31f, 2},
      {"sums below 1: above the sum draws the first", Row(0.1f, 0.1f, 0.1f, 0.1f, 0.1f), 0.7f, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(AdsPrizeWheelHandler::GetAwardIndex(c.row, c.r), c.drawn) << c.what;
}

TEST(AdsPrizeWheelHandler, TheDrawnPrizeTakesTheFirstSlotAndTheOthersComeInEveryOrder) {
  Engine::Random random(7);
  std::set<std::vector<int>> orders;
  for (int draw = 0; draw < 400; ++draw) {
    // Cycling through the prizes gives each one 80 of the 400 draws.
    const int drawn = draw % 5;
    const std::vector<int> order = AdsPrizeWheelHandler::DisplayOrder(drawn, random);
    ASSERT_EQ(order.size(), 5u);
    EXPECT_EQ(order[0], drawn);
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    // Sorting shows that the order is a permutation: no prize is missing or shown twice.
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4}));
    if (drawn == 2) orders.insert(order);
  }
  // Only the 80 draws of prize 2 feed this set. The fixed seed makes the result repeatable;
  // another seed or fewer draws could miss one of the 24 orders.
  EXPECT_EQ(orders.size(), 24u) << "the four others in all 24 orders";
  // A seed replays its orders.
  Engine::Random again(7), same(7);
  EXPECT_EQ(AdsPrizeWheelHandler::DisplayOrder(3, again), AdsPrizeWheelHandler::DisplayOrder(3, same));
}

TEST(AdsPrizeWheelLoader, ReadsEveryRowAndLeavesOutUnknownPrizes) {
  TestSupport::TestFolders folders;
  TestSupport::CapturedLog log;
  const std::string path =
      TestSupport::TestFolders::Write(folders.Asset("/Ads/AdsPrizeAwardProbability.csv"),
                                      "No,RoomLevel,T1,A1,P1,T2,A2,P2,T3,A3,P3,T4,A4,P4,T5,A5,P5\n"
                                      "0,1,C,100,0.35,C,300,0.2,D,2,0.15,I_0,1,0.15,I_3,1,0.15\n"
                                      "1,2,C,200,0.35,X,600,0.2,D,3,0.15,I_0,1,0.15,I_3,1,0.15\n"
                                      "2,4,C,400,0.35,C,600,0.2,D,3,0.15,I_0,1,0.15,I_3,1,0.15\n"
                                      "3,4,C,999,0.35,C,600,0.2,D,3,0.15,I_0,1,0.15,I_3,1,0.15\n");
  auto table = std::make_shared<AdsPrizeWheelAwardTable>();
  AdsPrizeWheelLoader(TestSupport::MakeCsvTableLoader(folders.Folders()), table).Load(path);
  // The row for level 2 is dropped whole because of its X prize, while both rows for level 4 are
  // kept and counted.
  ASSERT_EQ(table->Size(), 3u);
  EXPECT_EQ(log.Count(LogLevelEnum::Error, "row 2 (room level 2) has a prize that is not C, D or I_<id>"), 1);
  const AdsPrizeWheelAwardData* first = table->Get(1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->probabilities[3].awardType, "I_0");
  EXPECT_EQ(first->probabilities[2].awardAmount, 2);
  EXPECT_FLOAT_EQ(first->probabilities[0].awardProbability, 0.35f);
  EXPECT_EQ(table->Get(4)->probabilities[0].awardAmount, 400) << "a level's first row counts";
  // Get wants the exact level; GetOrBelow goes down from 3 past the dropped level 2 to level 1,
  // and gives null when nothing lies at or below the level.
  EXPECT_EQ(table->Get(3), nullptr);
  EXPECT_EQ(table->GetOrBelow(3)->roomLevel, 1) << "the highest level below";
  EXPECT_EQ(log.Count(LogLevelEnum::Warn, "no row for room level 3"), 1);
  EXPECT_EQ(table->GetOrBelow(0), nullptr);

  // Unlike an unknown prize type, which costs only its own row, this file makes Load throw.
  TestSupport::TestFolders::Write(path, "h\n0,1,C,many,0.35,C,300,0.2,D,2,0.15,I_0,1,0.15,I_3,1,0.15\n");
  EXPECT_ANY_THROW(AdsPrizeWheelLoader(TestSupport::MakeCsvTableLoader(folders.Folders()), table).Load(path));
}

}  // namespace

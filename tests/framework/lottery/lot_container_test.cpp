/*
 * Checks a weighted draw that holds back a lot once its share of the counts exceeds its weight.
 * The most likely lot is exempt from that until it has been reported as often as a random
 * threshold, and the cycle then starts again. Draw only picks; the caller reports the result with
 * AddCount, and the shares come from those reports. Where a random value matters, the tests replay
 * it on a second generator with the same seed, which works only while both make the same calls in
 * the same order.
 */
#include "framework/lottery/lot_container.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/random.h"
#include "framework/exceptions.h"

using GameFramework::Lottery::LotContainer;

namespace {

// The weights sum to 1, with the largest at index 5 and the smallest, 0.1, at both ends.
const std::vector<float> kTestWeights{0.1f, 0.18f, 0.16f, 0.12f, 0.14f, 0.2f, 0.1f};

// The threshold rule: trunc(uniform[floor(ratio / 4), ratio]), replayed on a twin generator.
int ExpectedThreshold(Engine::Random& twin, float ratio) {
  // For ratio 9 the lower bound is floor(2.25) = 2, so the threshold is a whole number from 2 to
  // 9. The call also moves the twin one step on.
  return static_cast<int>(twin.Range(static_cast<float>(static_cast<int>(std::floor(ratio * 0.25f))), ratio));
}

// Plain weighted pick over the admitted weights, replayed on a twin generator.
int ExpectedPick(Engine::Random& twin, const std::vector<float>& weights, const std::vector<int>& admitted) {
  float sum = 0.0f;
  for (int i : admitted) sum += weights[i];
  // With weights 0.2, 0.5 and 0.3 admitted and r = 0.6, the running sum reaches 0.2, then 0.7, so
  // the second is picked. The comparison is strict: r can equal the sum, and then no lot passes
  // and the last one is taken.
  float r = twin.Range(0.0f, sum), running = 0.0f;
  for (int i : admitted) {
    running += weights[i];
    if (running > r) return i;
  }
  return admitted.back();
}

}  // namespace

// ratio is the largest weight divided by the reference weight, the smallest one: 0.2 / 0.1 = 2 for
// the test weights.
struct SetUpCase {
  std::vector<float> weights;
  int maxIndex;
  float ratio;
};

class LotContainerSetUp : public ::testing::TestWithParam<SetUpCase> {};

TEST_P(LotContainerSetUp, MostLikelyLotRatioAndThreshold) {
  const SetUpCase& c = GetParam();
  const std::uint32_t seed = 7;
  LotContainer lots(c.weights, std::make_shared<Engine::Random>(seed));
  Engine::Random twin(seed);
  EXPECT_EQ(lots.GetIndexOfMaxPercentage(), c.maxIndex);
  EXPECT_FLOAT_EQ(lots.GetExcludeComparatorCountMax(), c.ratio);
  // The constructor uses up exactly one random number here, so one call on the twin reproduces the
  // threshold.
  EXPECT_EQ(lots.GetExcludeComparator(), ExpectedThreshold(twin, c.ratio));
  EXPECT_GE(lots.GetExcludeComparator(), static_cast<int>(std::floor(c.ratio * 0.25f)));
  EXPECT_LE(lots.GetExcludeComparator(), static_cast<int>(c.ratio));
}

INSTANTIATE_TEST_SUITE_P(Weights, LotContainerSetUp,
                         ::testing::Values(SetUpCase{kTestWeights, 5, 2.0f},  // first of two equal minimums
                                           SetUpCase{{10, 20, 30}, 2, 3.0f},  // none below 1: reference 0
                                           SetUpCase{{0.9f, 0.1f}, 0, 9.0f},
                                           SetUpCase{{0.3f, 0.3f, 0.4f}, 2, 0.4f / 0.3f}));

TEST(LotContainer, ZeroReferenceWeightNeverMakesTheMostLikelyLotWait) {
  for (const auto& weights : {std::vector<float>{0.5f, 0.0f, 0.5f}, std::vector<float>{0.0f, 0.0f}}) {
    LotContainer lots(weights, std::make_shared<Engine::Random>(1));
    // Dividing by a zero weight gives no usable ratio, so the threshold is the largest int. The
    // five reports below then raise the counter without starting a new cycle.
    EXPECT_EQ(lots.GetExcludeComparator(), std::numeric_limits<int>::max());
    for (int i = 0; i < 5; ++i) lots.AddCount(lots.GetIndexOfMaxPercentage(), 1);
    EXPECT_EQ(lots.GetExcludeComparatorCount(), 5);
  }
}

TEST(LotContainer, AllWeightsZeroDrawTheMostLikelyLot) {
  LotContainer lots({0.0f, 0.0f, 0.0f}, std::make_shared<Engine::Random>(1));
  // The weights are all equal, and the first counts as the most likely.
  EXPECT_EQ(lots.Draw(), 0);
}

TEST(LotContainer, FirstDrawIsPlainWeightedOverNonZeroLots) {
  const std::vector<float> weights{0.2f, 0.0f, 0.5f, 0.3f};
  for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
    LotContainer lots(weights, std::make_shared<Engine::Random>(seed));
    Engine::Random twin(seed);
    // The zero weight is the reference, so the set-up draws no threshold.
    EXPECT_EQ(lots.Draw(), ExpectedPick(twin, weights, {0, 2, 3})) << "seed " << seed;
  }
}

// A negative weight (a trigger cell outside 0..1 gives one) is never drawn and adds nothing to the range.
TEST(LotContainer, NegativeWeightsAreNeverDrawn) {
  // The candidates' sum is 0.3 + 0.9 = 1.2; subtracting the 0.2 would shift the picks away from
  // the twin's.
  const std::vector<float> weights{0.3f, -0.2f, 0.9f};
  for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
    LotContainer lots(weights, std::make_shared<Engine::Random>(seed));
    Engine::Random twin(seed);
    // A negative reference weight leaves an empty threshold range: the set-up draws nothing.
    EXPECT_EQ(lots.Draw(), ExpectedPick(twin, weights, {0, 2})) << "seed " << seed;
  }
  struct Case {
    std::vector<float> pair;
    int only;
  } cases[] = {{{1.2f, -0.2f}, 0}, {{-0.5f, 1.5f}, 1}};
  for (const auto& c : cases) {
    LotContainer lots(c.pair, std::make_shared<Engine::Random>(9));
    // Each draw is reported, so the lot's share is 1 throughout. That stays below its weight of
    // 1.2 or 1.5, and it is never held back.
    for (int i = 0; i < 200; ++i) {
      const int lot = lots.Draw();
      ASSERT_EQ(lot, c.only) << "draw " << i;
      lots.AddCount(lot, 1);
    }
  }
}

TEST(LotContainer, DrawAtTheTopOfTheRangeReturnsTheLastCandidate) {
  // This seed makes the draw's random value equal the candidates' sum exactly.
  LotContainer lots({0.5f, 0.5f}, std::make_shared<Engine::Random>(2180022));
  EXPECT_EQ(lots.Draw(), 1);
}

TEST(LotContainer, LotOverItsShareWaitsUntilOthersCatchUp) {
  LotContainer lots(kTestWeights, std::make_shared<Engine::Random>(11));
  // A single report gives lot 3 a share of 1 against a weight of 0.12. The loop reports nothing,
  // so the share can't fall and the lot stays out.
  lots.AddCount(3, 1);
  for (int i = 0; i < 200; ++i) EXPECT_NE(lots.Draw(), 3);
}

TEST(LotContainer, MostLikelyLotStaysExemptWhileBelowThreshold) {
  LotContainer lots({0.9f, 0.1f}, std::make_shared<Engine::Random>(3));
  ASSERT_GE(lots.GetExcludeComparator(), 2);  // threshold in [2, 9]
  lots.AddCount(0, 1);                        // share 1 > 0.9, but exempt
  bool drewZero = false;
  for (int i = 0; i < 50; ++i) drewZero |= lots.Draw() == 0;
  EXPECT_TRUE(drewZero);

  LotContainer waiting({0.9f, 0.1f}, std::make_shared<Engine::Random>(3));
  // Reports as many draws of lot 0 as the threshold allows, which uses up the exemption.
  for (int i = 0; i < waiting.GetExcludeComparator(); ++i) waiting.AddCount(0, 1);
  // SetCount changes the share but not the exemption counter; only AddCount moves that.
  waiting.SetCount(0, 10);  // share 10/10 > 0.9, exemption used up
  for (int i = 0; i < 50; ++i) EXPECT_EQ(waiting.Draw(), 1);
}

TEST(LotContainer, ExemptionCycleCountsReportsNotAmountsAndDrawsNewThreshold) {
  const std::uint32_t seed = 5;
  LotContainer lots({0.9f, 0.1f}, std::make_shared<Engine::Random>(seed));
  Engine::Random twin(seed);
  // Replays the threshold drawn by the constructor, so that the twin's next call matches the one
  // drawn for the new cycle.
  ExpectedThreshold(twin, 9.0f);
  // The count grows by the amount, 5, but the exemption counter by one per call.
  lots.AddCount(0, 5);
  EXPECT_EQ(lots.GetCount(0), 5);
  EXPECT_EQ(lots.GetExcludeComparatorCount(), 1);
  lots.AddCount(1, 1);  // not the most likely lot
  EXPECT_EQ(lots.GetExcludeComparatorCount(), 1);
  for (int i = 0; i < 7; ++i) lots.AddCount(0, 1);
  EXPECT_EQ(lots.GetExcludeComparatorCount(), 8);
  lots.AddCount(0, 1);  // 9 >= ratio 9: a new cycle
  EXPECT_EQ(lots.GetExcludeComparatorCount(), 0);
  EXPECT_EQ(lots.GetExcludeComparator(), ExpectedThreshold(twin, 9.0f));
}

TEST(LotContainer, CountsRestartAtOneBillionDraws) {
  LotContainer lots({0.5f, 0.5f}, std::make_shared<Engine::Random>(1));
  lots.SetCount(0, 999999999);
  lots.SetCount(1, 1);
  // The counts add up to 1,000,000,000, and Draw clears them before picking. It reports nothing
  // itself, so both remain 0.
  lots.Draw();
  std::vector<int> counts;
  lots.GetAllCounts(counts);
  EXPECT_EQ(counts, (std::vector<int>{0, 0}));

  lots.SetCount(0, 999999998);  // one short: kept
  lots.SetCount(1, 1);
  lots.Draw();
  EXPECT_EQ(lots.GetCount(0), 999999998);
}

TEST(LotContainer, SetPercentageRestartsCountsButKeepsExemptionCounter) {
  LotContainer lots({0.9f, 0.1f}, std::make_shared<Engine::Random>(1));
  lots.AddCount(0, 1);
  lots.AddCount(0, 1);
  // New weights make the old shares meaningless, so the counts go back to 0, while the two reports
  // of the former most likely lot stay in the exemption counter.
  lots.SetPercentage({0.25f, 0.75f});
  EXPECT_EQ(lots.GetCount(0), 0);
  EXPECT_EQ(lots.GetExcludeComparatorCount(), 2);
  EXPECT_EQ(lots.GetIndexOfMaxPercentage(), 1);
  EXPECT_FLOAT_EQ(lots.GetTotalPercentage(), 1.0f);
  EXPECT_TRUE(lots.CheckPercentageSum());
}

TEST(LotContainer, SumCheckAndIndexErrors) {
  LotContainer lots({0.5f, 0.4f}, std::make_shared<Engine::Random>(1));
  // The sum is 0.9. The constructor accepts such weights; only this check tells.
  EXPECT_FALSE(lots.CheckPercentageSum());
  EXPECT_FLOAT_EQ(lots.GetPercentage(1), 0.4f);
  EXPECT_EQ(lots.GetTotalNumberOfLots(), 2);
  // Valid indexes are 0 and 1. Both ends are checked, and an empty list of weights is refused at
  // construction.
  EXPECT_THROW(lots.AddCount(2, 1), GameFramework::ArgumentOutOfRangeException);
  EXPECT_THROW(lots.GetCount(-1), GameFramework::ArgumentOutOfRangeException);
  EXPECT_THROW(lots.SetCount(5, 1), GameFramework::ArgumentOutOfRangeException);
  EXPECT_THROW(lots.GetPercentage(2), GameFramework::ArgumentOutOfRangeException);
  EXPECT_THROW(LotContainer({}, std::make_shared<Engine::Random>(1)), GameFramework::ArgumentException);
}

TEST(LotContainer, ShortRunsFollowTheShares) {
  LotContainer lots(kTestWeights, std::make_shared<Engine::Random>(99));
  for (int i = 0; i < 1000; ++i) lots.AddCount(lots.Draw(), 1);
  for (int i = 0; i < lots.GetTotalNumberOfLots(); ++i) {
    // Allows ten draws either way in 1000. Independent draws at weight 0.2 would already have a
    // standard deviation of about 12.6, so the test relies on lots over their share being held
    // back.
    EXPECT_NEAR(lots.GetCount(i) / 1000.0, kTestWeights[i], 0.01) << "lot " << i;
  }
}

TEST(LotContainer, DrawAtTheResetTakesEveryShareAsZeroAgainstTheTolerance) {
  // A negative tolerance admits only lots whose weight is at least its size: 0 - (-0.3) <= p.
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    LotContainer lots({0.5f, 0.25f, 0.25f}, std::make_shared<Engine::Random>(seed));
    // With the shares cleared, 0.3 <= 0.5 admits lot 0, while 0.3 <= 0.25 fails for the other two.
    // The counts below add up to the one billion that triggers the reset.
    lots.SetTolerance(-0.3f);
    lots.SetCount(1, 600000000);
    lots.SetCount(2, 400000000);
    EXPECT_EQ(lots.Draw(), 0) << "seed " << seed;
    EXPECT_EQ(lots.GetCount(1), 0);
  }
}

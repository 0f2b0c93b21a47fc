/*
 * Picks random values from a list and shuffles lists in place, with seeded generators so that
 * every run repeats the same draws.
 */
#include "framework/lottery/random_sequence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

using namespace GameFramework::Lottery;

TEST(RandonSequenceGenerator, TakesDistinctPositionsInRandomOrder) {
  RandonSequenceGenerator<int> generator(std::make_shared<Engine::Random>(3));
  std::vector<int> values(24);
  for (int i = 0; i < 24; ++i) values[i] = i;
  // Asking for 30 of 24 values gives all 24, since no position is taken twice.
  auto all = generator.Randomize(values, 30);
  ASSERT_EQ(all.size(), 24u);
  EXPECT_TRUE(std::is_permutation(all.begin(), all.end(), values.begin()));
  EXPECT_NE(all, values);
  auto some = generator.Randomize(values, 5);
  EXPECT_EQ(std::set<int>(some.begin(), some.end()).size(), 5u);
  // A negative count gives an empty result rather than an error.
  EXPECT_TRUE(generator.Randomize(values, -1).empty());
}

TEST(RandonSequenceGenerator, SameSeedSameSequence) {
  RandonSequenceGenerator<int> a(std::make_shared<Engine::Random>(8)), b(std::make_shared<Engine::Random>(8));
  std::vector<int> values{1, 2, 3, 4, 5, 6};
  EXPECT_EQ(a.Randomize(values, 4), b.Randomize(values, 4));
}

TEST(ShuffleUtillty, EveryOrderEquallyLikelyAndSeedUntouched) {
  Engine::Random random(17);
  std::map<std::vector<int>, int> seen;
  for (int i = 0; i < 6000; ++i) {
    std::vector<int> v{0, 1, 2};
    ShuffleUtillty::ShuffleArray(v, random);
    ++seen[v];
  }
  // Three values have 6 orders, so 6000 shuffles should give about 1000 each. The margin of 120 is
  // roughly four standard deviations.
  ASSERT_EQ(seen.size(), 6u);
  for (const auto& [order, n] : seen) EXPECT_NEAR(n, 1000, 120);
  // No reseeding: the generator goes on as a twin that made the same draws.
  Engine::Random twin(17);
  // Shuffling three values costs two draws, with bounds 3 and then 2. The twin must copy both the
  // number and the order of draws to stay in step.
  for (int i = 0; i < 6000; ++i) {
    twin.Range(0, 3);
    twin.Range(0, 2);
  }
  EXPECT_EQ(random.Range(0, 1000000), twin.Range(0, 1000000));
}

/*
 * Pins how the shots of a shooting show are made ready: records come from a pool, are split into
 * random group sizes, queued group by group and counted as they arrive. Records are compared by
 * pointer, since pool and queue pass the same shared objects on. Each test builds its own objects,
 * so no state carries over between tests.
 */
#include "slotgame/lamps/shooting_records.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "engine/core/random.h"
#include "framework/exceptions.h"
#include "slotgame/award/award_records.h"

namespace {

using namespace GameLogic::AnimationSystem;

// Fills the pool with separately allocated records, so a pointer identifies one record. The
// default of 24 is the size that the limit tests below count on.
ShootingInfoPool NewPool(int counts = 24) {
  ShootingInfos infos;
  for (int i = 0; i < counts; ++i) infos.push_back(std::make_shared<ShootingInfo>());
  return ShootingInfoPool(infos);
}

TEST(ShootingInfoPool, HandsOutItsFirstRecordsAlternatingDirection) {
  auto pool = NewPool();
  const auto four = pool.GetInterchangeOfShootingInfos(4);
  ASSERT_EQ(four.size(), 4u);
  EXPECT_EQ((std::vector<bool>{four[0]->isClockwise, four[1]->isClockwise, four[2]->isClockwise,
                               four[3]->isClockwise}),
            (std::vector<bool>{false, true, false, true}));
  // The same records every round.
  EXPECT_EQ(pool.GetInterchangeOfShootingInfos(2)[1], four[1]);
  // Taking the whole pool and counting distinct pointers shows that no record is handed out twice
  // in one call; a repeat would make the set smaller than 24.
  const auto all = pool.GetInterchangeOfShootingInfos(24);
  EXPECT_EQ(std::set<std::shared_ptr<ShootingInfo>>(all.begin(), all.end()).size(), 24u);
  EXPECT_TRUE(pool.GetInterchangeOfShootingInfos(0).empty());
}

TEST(ShootingInfoPool, RefusesMoreShotsThanItHolds) {
  auto pool = NewPool();
  try {
    (void)pool.GetInterchangeOfShootingInfos(25);
    // The message is checked only inside the catch, so a call that did not throw would otherwise
    // pass unnoticed.
    ADD_FAILURE() << "no error";
  } catch (const GameFramework::ArgumentOutOfRangeException& error) {
    EXPECT_STREQ(error.what(), "shooting infos requested: 25, the pool holds 24");
  }
}

TEST(EmitPatternCreator, SplitsTheShotsIntoDrawnGroupSizes) {
  // The fixed seed makes the draws the same on every run, so the check that both sizes turn up
  // within 50 rounds cannot fail by chance.
  EmitPatternCreator creator(std::make_shared<Engine::Random>(7u));
  bool sawTwo = false;
  bool sawOne = false;
  for (int round = 0; round < 50; ++round) {
    const auto pattern = creator.CreateRandomEmitPattern(5, {1, 2});
    int total = 0;
    for (int size : pattern) {
      EXPECT_TRUE(size == 1 || size == 2);
      sawOne |= size == 1;
      sawTwo |= size == 2;
      total += size;
    }
    EXPECT_EQ(total, 5);
  }
  EXPECT_TRUE(sawOne && sawTwo);
  // A pick of 2 with one shot left is cut to 1.
  for (int round = 0; round < 10; ++round)
    EXPECT_EQ(creator.CreateRandomEmitPattern(1, {1, 2}), (std::vector<int>{1}));
  // With 2 as the only size, the first group leaves one of three shots and the second pick is cut
  // to that one.
  EXPECT_EQ(creator.CreateRandomEmitPattern(3, {2}), (std::vector<int>{2, 1}));
  EXPECT_TRUE(creator.CreateRandomEmitPattern(0, {1, 2}).empty());
  // A group of zero would use up no shots, so a size list containing 0 is refused even though 1 is
  // also on offer.
  EXPECT_THROW((void)creator.CreateRandomEmitPattern(2, {0, 1}), GameFramework::ArgumentException);
}

TEST(ShootingEmitQueue, HandsOutGroupsInPatternOrderThenEmptyOnes) {
  auto pool = NewPool();
  const auto infos = pool.GetInterchangeOfShootingInfos(4);
  ShootingEmitQueue queue;
  // The pattern adds up to the four records, so the groups are records 0 and 1, then 2, then 3.
  queue.SetEmitContents({2, 1, 1}, infos);
  EXPECT_EQ(queue.Counts(), 4);
  EXPECT_EQ(queue.DequeueCurrentEmit(), (ShootingInfos{infos[0], infos[1]}));
  EXPECT_EQ(queue.DequeueCurrentEmit(), (ShootingInfos{infos[2]}));
  EXPECT_EQ(queue.DequeueCurrentEmit(), (ShootingInfos{infos[3]}));
  EXPECT_EQ(queue.Counts(), 0);
  EXPECT_TRUE(queue.DequeueCurrentEmit().empty());
  EXPECT_TRUE(queue.DequeueCurrentEmit().empty());
  // The next round refills the queue and starts the pattern over.
  queue.Reset();
  queue.SetEmitContents({1}, {infos[2]});
  EXPECT_EQ(queue.DequeueCurrentEmit(), (ShootingInfos{infos[2]}));
}

TEST(ShootingInfoScoreDisplayer, CountsArrivalsUpToTheGroupSize) {
  auto pool = NewPool();
  ShootingInfoScoreDisplayer displayer;
  displayer.SetShootingInfos(pool.GetInterchangeOfShootingInfos(2));
  // Three arrivals are reported for a group of two; the extra one must leave the index at 2.
  // Setting the next group starts the count at 0 again.
  for (int i = 0; i < 3; ++i) displayer.AddOneShootingInfoToBonusWin();
  EXPECT_EQ(displayer.GetCurrentDisplayIndex(), 2);
  displayer.SetShootingInfos(pool.GetInterchangeOfShootingInfos(1));
  EXPECT_EQ(displayer.GetCurrentDisplayIndex(), 0);
}

TEST(MockDrawAwardDataCreator, FourShotsOfTenFromTheStart) {
  MockDrawAwardDataCreator creator;
  const auto award = creator.CreateAdditionalAwardsWithStartPosition(13);
  EXPECT_EQ(award->AwardID, 13);
  ASSERT_EQ(award->AdditionalAwards.size(), 4u);
  for (int id = 0; id < 4; ++id) {
    EXPECT_EQ(award->AdditionalAwards[static_cast<std::size_t>(id)].AwardID, id);
    EXPECT_EQ(award->AdditionalAwards[static_cast<std::size_t>(id)].Score, 10);
  }
}

}  // namespace

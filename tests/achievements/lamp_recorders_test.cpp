// Recording one spin: the lamp counts and scores it leaves in the tables and adds to the game's two
// accumulators, by kind of award.
#include "achievements/records/lamp_recorders.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "slotgame/award/award_records.h"
#include "slotgame/game/feeding_intimacy.h"
#include "slotgame/items/gambling_item_round_presenter.h"
#include "slotgame/items/item_effect_presenters.h"
#include "slotgame/lamps/lamp_converters.h"
#include "support/record_tables.h"

namespace {

namespace A = GameLogic::AchievementSystem;
namespace Feed = GameLogic::LittlePirrinGame;
using Feed::LampEnum;
using Ints = std::vector<int>;

// Holds what one game would: both recorders, the tables they write and the two accumulators. The
// recorders take these pointers while they are constructed, so they must stay declared last; moved
// above counts or scores they would read pointers not yet made. Each test builds its own rig, so
// nothing carries over.
struct SpinRig {
  SpinRig() {
    // This daily table is made by the rig and not by recordTables, so the rig loads it itself,
    // before a spin can add to it.
    dailyScores->Load();
    scoreRecorder.SetUp();
  }
  int Position(LampEnum lamp) const { return converter->GetPositionIdFromLampEnum(lamp); }
  std::shared_ptr<Feed::DrawAwardData> Draw(LampEnum lamp, int score,
                                            std::vector<std::pair<LampEnum, int>> extra = {}) {
    // AwardID takes a position id, not the lamp's value, so it comes from the converter that the
    // recorders hold too. An extra lamp carries both its lamp value and its position.
    auto award = std::make_shared<Feed::DrawAwardData>();
    award->AwardID = Position(lamp);
    award->CurrentScore = score;
    for (auto [extraLamp, extraScore] : extra)
      award->AdditionalAwards.push_back({extraLamp, Position(extraLamp), extraScore});
    return award;
  }
  // Both recorders get the same award object, counts first, so one call covers a whole spin.
  void Spin(std::shared_ptr<Feed::BaseAwardData> award) {
    countRecorder.Record(award);
    scoreRecorder.Record(award);
  }
  // Row 0 of a table, in award-record order.
  Ints Counts() { return recordTables.persistentCounts->GetTotalCounts(); }
  Ints DailyCounts() { return recordTables.dailyCounts->GetTotalCounts(); }
  Ints Scores() { return recordTables.normalScores->GetLampScores(); }
  int DailyScore(LampEnum lamp) { return dailyScores->GetLampEnumScores({lamp}); }

  TestSupport::InMemoryRecordTables recordTables;
  // The fixed seed makes whatever the converter draws from Random the same on each run.
  std::shared_ptr<Feed::PositionIdAndLampEnumConverter> converter =
      std::make_shared<Feed::PositionIdAndLampEnumConverter>(std::make_shared<Engine::Random>(7));
  // The tests read the game's accumulators through this pointer and the next; the recorders below
  // hold the same objects, not copies.
  std::shared_ptr<A::FeedAwardCountRecorder> counts = std::make_shared<A::FeedAwardCountRecorder>();
  std::shared_ptr<A::FeedAwardScoreRecorder> scores = std::make_shared<A::FeedAwardScoreRecorder>();
  std::shared_ptr<A::DailyLampScoreLocalCSVHolder> dailyScores =
      std::make_shared<A::DailyLampScoreLocalCSVHolder>(TestSupport::InMemoryRecordTables::Daily());
  std::shared_ptr<Feed::GamblingItemRoundPresenter> candyRounds =
      std::make_shared<Feed::GamblingItemRoundPresenter>();
  A::LampCountRecorder countRecorder{recordTables.persistentCounts, converter, nullptr, counts};
  A::LampScoreRecorder scoreRecorder{
      recordTables.normalScores,
      dailyScores,
      converter,
      nullptr,
      std::make_shared<A::AwardTypeParser>(),
      nullptr,
      scores,
      std::make_shared<Feed::CandyExtraIntimacyCalculator>(
          std::make_shared<Feed::BigIntimacyCandyPresenter>(candyRounds, nullptr, nullptr, nullptr))};
};

// Builds a 14-value row: At({{11, 2}, {3, 1}}) has 2 at index 11, 1 at index 3 and zeros
// elsewhere, and At({}) is fourteen zeros. An index must lie in 0 to 13, since operator[] checks
// no bounds.
Ints At(std::initializer_list<std::pair<int, int>> values) {
  Ints all(14, 0);
  for (auto [index, value] : values) all[static_cast<std::size_t>(index)] = value;
  return all;
}

TEST(LampRecorders, EachKindOfSpinRecordsItsLampsAndScores) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing. The rig comes in as
    // an argument so that the position ids come from the converter of the rig that records the
    // award.
    std::shared_ptr<Feed::BaseAwardData> (*award)(SpinRig&);
    Ints counts;  // award-record order: 0 cherry, 1 apple, 2 orange, 10 black, 11 red, 12 golden coin, 13
                  // bonus
    Ints scores;
  };
  const Case cases[] = {
      {"a cherry with an apple and an orange beside it",
       [](SpinRig& rig) -> std::shared_ptr<Feed::BaseAwardData> {
         // The orange scored 0, so it leaves neither a count nor a score, while the apple gets a
         // count and its 10 under its own index.
         return rig.Draw(LampEnum::Cherry, 30, {{LampEnum::Apple, 10}, {LampEnum::Orange, 0}});
       },
       At({{0, 1}, {1, 1}}), At({{0, 30}, {1, 10}})},
      {"a bonus lamp without a score of its own",
       [](SpinRig& rig) -> std::shared_ptr<Feed::BaseAwardData> {
         // What the bonus brings is booked under the bonus itself: 10 + 5 = 15 at index 13, one
         // count there, and nothing for the apple or the star.
         return rig.Draw(LampEnum::Bonus, 0, {{LampEnum::Apple, 10}, {LampEnum::Star, 5}});
       },
       At({{13, 1}}), At({{13, 15}})},
      {"a scoring red once-more counts twice",
       [](SpinRig& rig) -> std::shared_ptr<Feed::BaseAwardData> {
         // Index 11 gets two counts and the lemon one, yet the score row has just the lemon's 8,
         // booked under the red once-more. The award's own 20 is in neither the table nor the
         // accumulator checked here.
         return rig.Draw(LampEnum::RedOnceMore, 20, {{LampEnum::Lemon, 8}});
       },
       At({{11, 2}, {3, 1}}), At({{11, 8}})},
      {"a black once-more without a score",
       [](SpinRig& rig) -> std::shared_ptr<Feed::BaseAwardData> {
         // With no score and no extra lamp the count stays at 1, where the scoring once-more above
         // has 2.
         return rig.Draw(LampEnum::BlackOnceMore, 0);
       },
       At({{10, 1}}), At({})},
      {"the golden coin",
       [](SpinRig&) -> std::shared_ptr<Feed::BaseAwardData> {
         auto gold = std::make_shared<Feed::GoldAward>();
         gold->AwardID = 1;
         // Nine bets scoring 0, 10, 20 and so on up to 80 add up to 360 under the golden coin,
         // with a single count for the coin.
         for (int bet = 0; bet < 9; ++bet) gold->scoreWithBets.push_back({bet, bet * 10});
         return gold;
       },
       At({{12, 1}}), At({{12, 360}})},
      {"an apple that won nothing",
       [](SpinRig& rig) -> std::shared_ptr<Feed::BaseAwardData> { return rig.Draw(LampEnum::Apple, 0); },
       At({}), At({})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new rig for each case: after a single spin the persistent table, today's counts and the
    // accumulators must agree, so one expected row serves them.
    SpinRig rig;
    rig.Spin(c.award(rig));
    EXPECT_EQ(rig.Counts(), c.counts);
    EXPECT_EQ(rig.DailyCounts(), c.counts);
    EXPECT_EQ(rig.Scores(), c.scores);
    EXPECT_EQ(rig.counts->GetAwardAmounts(), c.counts);
    EXPECT_EQ(rig.scores->GetAwardScores(), c.scores);
  }
}

TEST(LampRecorders, EachSpinStartsThePersistentRowAfreshWhileTodayAndTheGameAddUp) {
  SpinRig rig;
  EXPECT_EQ(rig.scores->GetTotalAwardScore(), 0);
  EXPECT_EQ(rig.counts->GetAwardAmounts(), Ints(14, 0));
  // Two cherries, 30 then 20: the persistent row ends with the second spin alone, count 1 and
  // score 20, while today's tables and the accumulators reach 2 hits and 30 + 20 = 50.
  rig.Spin(rig.Draw(LampEnum::Cherry, 30));
  rig.Spin(rig.Draw(LampEnum::Cherry, 20));
  EXPECT_EQ(rig.Counts(), At({{0, 1}}));
  EXPECT_EQ(rig.Scores(), At({{0, 20}}));
  EXPECT_EQ(rig.DailyCounts(), At({{0, 2}}));
  EXPECT_EQ(rig.DailyScore(LampEnum::Cherry), 50);
  EXPECT_EQ(rig.counts->GetAwardAmounts(), At({{0, 2}}));
  EXPECT_EQ(rig.scores->GetTotalAwardScore(), 50);
  // Entering the feed room zeroes both accumulators.
  rig.counts->RefreshAwardAmount();
  rig.scores->RefreshAwardScores();
  EXPECT_EQ(rig.counts->GetAwardAmounts(), Ints(14, 0));
  EXPECT_EQ(rig.scores->GetTotalAwardScore(), 0);
}

TEST(LampRecorders, AccumulatorsHoldAtTheLargestInt) {
  A::FeedAwardScoreRecorder scores;
  // Index 0 would reach 2147484000, which is 353 above the largest int, and is held there instead
  // of wrapping to a negative number. The total has to be held as well, since the two lamps of the
  // first call alone add up to 2147485000.
  scores.IncreaseAwardScore(At({{0, 2147483000}, {1, 2000}}));
  scores.IncreaseAwardScore(At({{0, 1000}}));
  EXPECT_EQ(scores.GetAwardScores()[0], 2147483647);
  EXPECT_EQ(scores.GetTotalAwardScore(), 2147483647);
  A::FeedAwardCountRecorder counts;
  counts.IncreaseAwardAmount(At({{5, 2147483647}}));
  counts.IncreaseAwardAmount(At({{5, 1}}));
  EXPECT_EQ(counts.GetAwardAmounts()[5], 2147483647);
}

}  // namespace

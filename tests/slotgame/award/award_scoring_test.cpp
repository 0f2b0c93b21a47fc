// Lamp scores, the magnification table and the award records the creators make.
#include <gtest/gtest.h>

#include <limits>

#include "award_rig.h"
#include "framework/exceptions.h"
#include "slotgame/award/award_creators.h"
#include "slotgame/lamps/lamp_converters.h"

using namespace AwardTest;

// Cherry is paid from slot 8: magnification 2 × ratio 10 × 3 bets = 60.
TEST(BonusScoreCalculator, FruitLampsPayMagnificationTimesRatioTimesBets) {
  AwardRig rig;
  rig.SetUp(QuietSet());
  rig.Get<BetRatioPresenter>()->SetBetRatio(10);
  rig.Bet(8, 3);
  auto bonus = rig.Get<BonusScoreCalculator>();
  EXPECT_EQ(bonus->CalculateScoreByLampEnum(LampEnum::Cherry), 60);  // magnification 2
  EXPECT_EQ(bonus->CalculateScoreByLampEnum(LampEnum::Apple), 0);    // no bets on its slot
  // Slot 0 is the one the bars are paid from, so the zeros below come from the rule for these
  // lamps and not from a lack of bets.
  rig.Bet(0, 4);
  for (LampEnum lamp : {LampEnum::SmallBar, LampEnum::BigBar, LampEnum::GoldenCoin, LampEnum::Bonus,
                        LampEnum::BlackOnceMore, LampEnum::RedOnceMore}) {
    EXPECT_EQ(bonus->CalculateScoreByLampEnum(lamp), 0) << static_cast<int>(lamp);
  }
  // The bet leaves the magnification out: 3 bets × ratio 10 = 30. A lamp without a bet slot gives
  // 0.
  EXPECT_EQ(bonus->GetBetOf(LampEnum::Cherry), 30);
  EXPECT_EQ(bonus->GetBetOf(LampEnum::Bonus), 0);
}

TEST(BarCalculator, BarsPayTheirMagnificationOnSlotZero) {
  AwardRig rig;
  rig.SetUp(QuietSet());
  // Comes after SetUp, which writes its own bar magnifications and would overwrite these.
  rig.Get<BarMagContents>()->SetBarMags({25, 50});
  rig.Get<BetRatioPresenter>()->SetBetRatio(5);
  rig.Bet(0, 2);
  auto bar = rig.Get<BarCalculator>();
  // 25 × 2 bets × ratio 5 = 250, and 50 × 2 × 5 = 500 for the big bar. A lamp that is not a bar
  // scores 0 here, the reverse of the bonus calculator.
  EXPECT_EQ(bar->Calculate(LampEnum::SmallBar), 250);
  EXPECT_EQ(bar->Calculate(LampEnum::BigBar), 500);
  EXPECT_EQ(bar->Calculate(LampEnum::Cherry), 0);
}

// Slot 8 holds 3 bets, so it scores 3 × 10 × 5 = 150, and a slot without bets scores 0. No SetUp
// is needed, as the test sets the won number, ratio and bets itself.
TEST(GoldAwardCalculator, EverySlotItsBetsTimesNumberTimesRatio) {
  AwardRig rig;
  rig.Get<GoldMagnificationSetting>()->SetWonNumber(10);
  rig.Get<BetRatioPresenter>()->SetBetRatio(5);
  const int bets[9] = {1, 0, 2, 0, 0, 0, 0, 0, 3};
  for (int slot = 0; slot < 9; ++slot) rig.Bet(slot, bets[slot]);
  std::vector<int> scores;
  // Fetching the calculator again for each slot also shows that the won number and the bets are
  // shared through the kernel.
  for (int slot = 0; slot < 9; ++slot) scores.push_back(rig.Get<GoldAwardCalculator>()->Calculate(slot));
  EXPECT_EQ(scores, (std::vector<int>{50, 0, 100, 0, 0, 0, 0, 0, 150}));
}

TEST(Int32Product, WrapsLikeThirtyTwoBitIntegers) {
  EXPECT_EQ(Int32Product(3, 4, 5), 60);
  // 65536 × 32768 is 2^31, one more than the largest 32-bit int, so the product wraps to the
  // smallest.
  EXPECT_EQ(Int32Product(65536, 32768, 1), std::numeric_limits<int>::min());
  EXPECT_EQ(Int32Product(-2, 3, 1), -6);
}

// Scoring reads the one pair of lists the set-up and the odds board write.
TEST(NormalAwardMagnification, ReadsTheSharedListsAndTheFruitValues) {
  AwardRig rig;
  auto contents = rig.Get<MagnificationContents>();
  auto table = rig.Get<NormalAwardMagnification>();
  contents->SetBigMags({40, 30, 20});
  contents->SetSmallMags({15, 12, 10});
  // The six list lamps follow the order of the two lists set above. Apple and Cherry have values
  // of their own that no list supplies, and the remaining lamps have no magnification.
  const std::pair<LampEnum, int> expected[] = {
      {LampEnum::Seven, 40},        {LampEnum::Star, 30},      {LampEnum::Watermelon, 20},
      {LampEnum::Bell, 15},         {LampEnum::Lemon, 12},     {LampEnum::Orange, 10},
      {LampEnum::Apple, 5},         {LampEnum::Cherry, 2},     {LampEnum::Bonus, 0},
      {LampEnum::GoldenCoin, 0},    {LampEnum::SmallBar, 0},   {LampEnum::BigBar, 0},
      {LampEnum::BlackOnceMore, 0}, {LampEnum::RedOnceMore, 0}};
  for (const auto& [lamp, mag] : expected)
    EXPECT_EQ(table->GetMagnification(lamp), mag) << static_cast<int>(lamp);
  // Writing through the table must show up in the contents, which fails if the table keeps a
  // private copy.
  table->SetBigMags({99, 30, 20});
  EXPECT_EQ(contents->GetBigMags()[0], 99);
}

// The ring has positions 0 to 23, so -1 and 24 are the nearest values outside it on either side.
// The messages are compared exactly, including the missing space in "24length".
TEST(AwardDataCreator, PositionsOutsideTheRingAreErrors) {
  AwardRig rig;
  auto creator = rig.Get<AwardDataCreator>();
  EXPECT_EQ(creator->CreateByPositionIndex(12), (AwardData{LampEnum::Bonus, 12}));
  EXPECT_EQ(creator->CreateByPositionIndex(23), (AwardData{LampEnum::SmallBar, 23}));
  EXPECT_EQ(creator->CreateAwardByLampEnum(LampEnum::BigBar), (AwardData{LampEnum::BigBar, 0}));
  const std::pair<int, const char*> errors[] = {{-1, "position index cant be negative"},
                                                {24, "position index out of length, position: 24length: 24"}};
  for (const auto& [position, message] : errors) {
    try {
      creator->CreateByPositionIndex(position);
      // Reached only when nothing was thrown; the loop then still tries the other position.
      ADD_FAILURE() << position;
    } catch (const GameFramework::ArgumentException& error) {
      EXPECT_STREQ(error.what(), message);
    }
  }
}

// Positions 6 and 18 are the once-more lamps, while 7 is an ordinary one. The repeated extra
// position 1 must stay as two entries, and with no bets placed each total is 0.
TEST(DrawAwardDataCreator, SimpleAwardTypes) {
  struct Case {
    int normal;
    std::vector<int> extra;
    AwardType type;
  } cases[] = {
      {6, {}, AwardType::OnceMore},
      {18, {}, AwardType::OnceMore},
      {7, {}, AwardType::Normal},
      {3, {1, 1}, AwardType::Additional},  // extra lamps that score 0 still count
  };
  for (const auto& c : cases) {
    // A new rig for each case keeps the awards of the previous case out of the shared contents.
    AwardRig rig;
    // Create takes no arguments and reads both contents, so they have to be filled before it is
    // called.
    rig.Get<NormalAwardContent>()->SetAward(rig.Get<AwardDataCreator>()->CreateByPositionIndex(c.normal));
    rig.Get<AdditionalAwardContent>()->SetAwards(
        rig.Get<AdditionalAwardCreator>()->CreateByPositionIndexs(c.extra));
    auto award = rig.Get<SimpleAwardCreator>()->Create();
    EXPECT_EQ(award->awardType, c.type) << c.normal;
    EXPECT_EQ(award->AwardID, c.normal);
    EXPECT_EQ(award->AdditionalAwards.size(), c.extra.size());
    EXPECT_EQ(award->GetTotalScore(), 0);
  }
}

TEST(DrawAwardDataCreator, BarAwardsScoreThroughTheBarCalculator) {
  AwardRig rig;
  rig.SetUp(QuietSet());
  rig.Get<BarMagContents>()->SetBarMags({25, 50});
  rig.Get<BetRatioPresenter>()->SetBetRatio(2);
  rig.Bet(0, 3);
  auto creator = rig.Get<DrawAwardDataCreator>();
  auto big = creator->CreateBarAward({BarEnum::BigBar});
  EXPECT_EQ(big->awardType, AwardType::BarAward);
  EXPECT_EQ(big->AwardID, 0);
  // 50 × 3 bets × ratio 2 = 300 for the big bar at position 0; the small bar at position 23 gets
  // 25 × 3 × 2 = 150.
  EXPECT_EQ(big->CurrentScore, 300);
  EXPECT_TRUE(big->AdditionalAwards.empty());
  auto small = creator->CreateBarAward({BarEnum::SmallBar});
  EXPECT_EQ(small->AwardID, 23);
  EXPECT_EQ(small->GetTotalScore(), 150);
  EXPECT_THROW(creator->CreateBarAward({BarEnum::None}), GameFramework::ArgumentException);
  // As an ordinary lamp a bar scores 0.
  EXPECT_EQ(creator->CreateSingleAward(LampEnum::SmallBar)->CurrentScore, 0);
}

// Being a gold award does not depend on the score: nine zeros still count as gold, while a default
// plain record does not.
TEST(GoldAward, TotalOfNineZeroScoresIsZero) {
  GoldAward award;
  for (int slot = 0; slot < 9; ++slot) award.scoreWithBets.push_back({slot, 0});
  EXPECT_EQ(award.GetTotalScore(), 0);
  EXPECT_TRUE(award.IsGoldAward());
  EXPECT_FALSE(DrawAwardData().IsGoldAward());
}

TEST(SpriteIdToAwardId, EveryPositionOfTheLampComesUp) {
  SpriteIdToAwardId cherry(static_cast<int>(LampEnum::Cherry), {5, 8, 11, 14, 17, 20},
                           std::make_shared<Engine::Random>(3));
  std::map<int, int> seen;
  for (int i = 0; i < 600; ++i) ++seen[cherry.GetRandomAwardId()];
  // A position that never came up would be missing from the map, so the size check catches what
  // the loop below cannot.
  ASSERT_EQ(seen.size(), 6u);
  // 600 draws over 6 positions average 100 each; the bound of 60 allows for scatter, and the fixed
  // seed keeps the counts the same in each run.
  for (const auto& [position, times] : seen) EXPECT_GT(times, 60) << position;
}

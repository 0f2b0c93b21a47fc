/*
 * Runs award rounds on a rig that records each lottery's draws and lets a test script their
 * results. A ProbabilitiesSet decides what can win; SetUp hands it to the drawers, the drawers
 * leave their results in shared content objects, and the creators turn those into an award with
 * scores. So a Draw has to come before the Create that reads it. Some tests run the whole
 * AwardDrawer to check priority and call order, others a single drawer with its creator.
 */
#include "slotgame/award/award_drawer.h"

#include <gtest/gtest.h>

#include "award_rig.h"
#include "framework/exceptions.h"
#include "slotgame/award/award_creators.h"
#include "support/captured_log.h"

using namespace AwardTest;
using Strings = std::vector<std::string>;

namespace {

// In order of priority: when several are set, the first one decides the award.
struct Wins {
  bool fruit, gold, bar, train;
};

// Starts from a set in which nothing wins and makes the chosen kinds certain. The pairs are hit
// first, miss second, so {1, 0} draws index 0, a win. The train has a single chance instead of a
// pair. Only the small bar trigger is set, since that alone is enough for a bar award.
ProbabilitiesSet Winning(Wins wins) {
  ProbabilitiesSet set = QuietSet();
  if (wins.fruit) set.fruitTresholdSetting.triggerProbability = {1.0f, 0.0f};
  if (wins.gold) set.goldSetting.triggerProb = {1.0f, 0.0f};
  if (wins.bar) set.barProbabilities.smallBarTrigger = {1.0f, 0.0f};
  if (wins.train) set.trainSetting.Probability = 1.0f;
  return set;
}

}  // namespace

// Ids are lamp positions. Train and Normal share id 2 because the train award keeps the normal
// lamp as its main one, and the quiet set draws lamp 2.
TEST(AwardDrawer, ReturnsTheFirstKindWonByPriority) {
  struct Case {
    Wins wins;
    AwardType type;
    int awardId;
  } cases[] = {
      {{true, true, true, true}, AwardType::Fruit, 12},
      {{false, true, true, true}, AwardType::GoldenCoin, 1},
      {{false, false, true, true}, AwardType::BarAward, 23},
      {{false, false, false, true}, AwardType::Train, 2},
      {{false, false, false, false}, AwardType::Normal, 2},
      {{true, true, false, false}, AwardType::Fruit, 12},
      {{false, true, true, false}, AwardType::GoldenCoin, 1},
  };
  // A new rig for each case, so that no result or recorded call is carried over from the one
  // before.
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    AwardRig rig;
    rig.SetUp(Winning(c.wins));
    auto award = rig.Get<AwardDrawer>()->Draw();
    EXPECT_EQ(award->awardType, c.type);
    EXPECT_EQ(award->AwardID, c.awardId);
    EXPECT_EQ(award->IsGoldAward(), c.type == AwardType::GoldenCoin);
    // Every kind drew, whatever won.
    EXPECT_EQ(rig.Get<GoldMagnificationSetting>()->GetNumber(), c.wins.gold ? 5 : 0);
  }
}

// Each lottery draws and counts, in draw order; a quiet round touches no count, gold-number or position
// lottery.
TEST(AwardDrawer, AQuietRoundsLotteryCalls) {
  AwardRig rig;
  rig.SetUp(QuietSet());
  auto award = rig.Get<AwardDrawer>()->Draw();
  // For the triggers 1 is a miss, while normal.Draw=2 is a lamp position. Each draw is followed at
  // once by a count of the same index. The train's own miss leaves no entry, as its chance is not
  // one of the recorded lotteries.
  EXPECT_EQ(rig.Calls(), (Strings{"fruit.Draw=1", "fruit.AddCount(1)", "smallBar.Draw=1",
                                  "smallBar.AddCount(1)", "bigBar.Draw=1", "bigBar.AddCount(1)",
                                  "goldTrigger.Draw=1", "goldTrigger.AddCount(1)", "normal.Draw=2",
                                  "normal.AddCount(2)", "extraTrigger.Draw=1", "extraTrigger.AddCount(1)"}));
  // The list of additional awards belongs to the derived type, hence the cast; a null result would
  // mean another creator made the award.
  auto simple = std::dynamic_pointer_cast<DrawAwardData>(award);
  ASSERT_NE(simple, nullptr);
  EXPECT_EQ(simple->awardType, AwardType::Normal);
  EXPECT_TRUE(simple->AdditionalAwards.empty());
}

// Everything fires on a once-more lamp: the extra lamps are drawn twice and the train's start once more.
TEST(AwardDrawer, ARoundWhereEveryKindWins) {
  AwardRig rig;
  ProbabilitiesSet set = Winning({true, true, true, true});
  set.barProbabilities.bigBarTrigger = {1.0f, 0.0f};
  // Lamp 6 of the 24 becomes certain. It is a once-more lamp, so it brings a set of extra lamps of
  // its own, besides the one from the trigger switched on below.
  set.normalProbabilities.awardProbabilities = OneHot(24, 6);
  set.additionalProbabilitiesSetting.triggerProbabilities = {1.0f, 0.0f};
  rig.SetUp(set);
  rig.Script("extraCount", {1, 0});
  // One lottery serves the extra lamps and the train, so the script follows the draw order. Count
  // index 1 stands for two lamps, which take 7 and 9; index 0 stands for one lamp, which takes 11;
  // the 20 left over becomes the train's start.
  rig.Script("extraPosition", {7, 9, 11, 20});
  auto award = rig.Get<AwardDrawer>()->Draw();
  EXPECT_EQ(rig.Calls(), (Strings{"fruit.Draw=0",          "fruit.AddCount(0)",
                                  "smallBar.Draw=0",       "smallBar.AddCount(0)",
                                  "bigBar.Draw=0",         "bigBar.AddCount(0)",
                                  "goldTrigger.Draw=0",    "goldTrigger.AddCount(0)",
                                  "goldNumber.Draw=2",     "goldNumber.AddCount(2)",
                                  "normal.Draw=6",         "normal.AddCount(6)",
                                  "extraTrigger.Draw=0",   "extraTrigger.AddCount(0)",
                                  "extraCount.Draw=1",     "extraCount.AddCount(1)",
                                  "extraPosition.Draw=7",  "extraPosition.AddCount(7)",
                                  "extraPosition.Draw=9",  "extraPosition.AddCount(9)",
                                  "extraCount.Draw=0",     "extraCount.AddCount(0)",
                                  "extraPosition.Draw=11", "extraPosition.AddCount(11)",
                                  "extraPosition.Draw=20", "extraPosition.AddCount(20)"}));
  EXPECT_EQ(award->awardType, AwardType::Fruit);
  // The second set replaced the first; the train kept its start.
  ASSERT_EQ(rig.Get<AdditionalAwardContent>()->GetAwards().size(), 1u);
  EXPECT_EQ(rig.Get<AdditionalAwardContent>()->GetAwards()[0].positionIndex, 11);
  EXPECT_EQ(rig.Get<TrainAwardContent>()->GetStartPos(), 20);
}

// Lamps 6 and 18 bring a set of extra lamps without the trigger, and a trigger hit brings one on
// any lamp tried here. Lamp 18 with the trigger therefore draws a count twice, lamp 2 with it
// once, and lamp 2 without it not at all.
TEST(SimpleAwardDrawer, OnceMoreLampsAlwaysBringExtraLamps) {
  struct Case {
    int normal;
    bool trigger;
    int countDraws;
    AwardType type;
  } cases[] = {
      {6, false, 1, AwardType::Additional},
      {18, true, 2, AwardType::Additional},
      {2, true, 1, AwardType::Additional},
      {2, false, 0, AwardType::Normal},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.normal);
    AwardRig rig;
    ProbabilitiesSet set = QuietSet();
    set.normalProbabilities.awardProbabilities = OneHot(24, c.normal);
    if (c.trigger) set.additionalProbabilitiesSetting.triggerProbabilities = {1.0f, 0.0f};
    rig.SetUp(set);
    rig.Get<SimpleAwardDrawer>()->Draw();
    int counts = 0;
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix;
    // the comparison adds 1 for a match and 0 otherwise.
    for (const auto& call : rig.Calls()) counts += call.rfind("extraCount.Draw", 0) == 0;
    EXPECT_EQ(counts, c.countDraws);
    EXPECT_EQ(rig.Get<SimpleAwardCreator>()->Create()->awardType, c.type);
  }
}

// Count index 2 gives three lamps, and position 5 comes up twice. Both stay in the list and both
// pay: one bet on cherry is worth 2, so the total is 2 + 2 + 2 = 6. The normal lamp adds nothing,
// as there is no bet on it.
TEST(SimpleAwardDrawer, RepeatedExtraPositionsStayInDrawOrder) {
  AwardRig rig;
  ProbabilitiesSet set = QuietSet();
  set.additionalProbabilitiesSetting.triggerProbabilities = {1.0f, 0.0f};
  rig.SetUp(set);
  rig.Script("extraCount", {2});
  rig.Script("extraPosition", {5, 5, 17});
  rig.Bet(8, 1);  // cherry
  rig.Get<SimpleAwardDrawer>()->Draw();
  auto award = rig.Get<SimpleAwardCreator>()->Create();
  EXPECT_EQ(award->AdditionalAwards,
            (std::vector<AwardWithScore>{
                {LampEnum::Cherry, 5, 2}, {LampEnum::Cherry, 5, 2}, {LampEnum::Cherry, 17, 2}}));
  EXPECT_EQ(award->GetTotalScore(), 6);
}

// The set-up's log lines, and the pair kept for the extra-lamp item.
TEST(LittlePirrinDrawerSettingSetter, HandsEachSettingToItsDrawer) {
  TestSupport::CapturedLog log;
  AwardRig rig;
  ProbabilitiesSet set = QuietSet();
  set.additionalProbabilitiesSetting.triggerProbabilities = {0.25f, 0.75f};
  set.additionalProbabilitiesSetting.countsProbabilities = {0.5f, 0.5f};
  rig.Get<LittlePirrinDrawerSettingSetter>()->SetSettings(set);
  Strings lines;
  for (const auto& line : log.Sink().Lines()) lines.push_back(Message(line.text));
  EXPECT_EQ(lines, (Strings{"\t Normal once more setting:", "\t Once more probability: 0.25",
                            "\t Once more gain award amount probability1:0.5",
                            "\t Once more gain award amount probability2:0.5"}));
  EXPECT_EQ(rig.Calls(), (Strings{"AdditionalDrawerSetter.SetOriginalPercentage(0.25, 0.75)"}));
  // The fruit lottery got the set's pair: it never hits.
  auto fruit = rig.Get<FruitAwardDrawer>();
  // One miss could be luck under a wrong pair; twenty in a row make it very unlikely that the
  // quiet pair was not the one set.
  for (int i = 0; i < 20; ++i) {
    fruit->Draw();
    EXPECT_FALSE(fruit->IsWon());
  }
  // Indexes count from 0 and lamps from 1, so index 1 means two lamps. The set has two count
  // weights, which makes index 2 the first one out of range.
  EXPECT_EQ(rig.Get<AdditionalCountsContent>()->GetCountsByIndex(1), 2);
  EXPECT_THROW(rig.Get<AdditionalCountsContent>()->GetCountsByIndex(2), GameFramework::Exception);
}

// The gold numbers must cover every weight of the table.
TEST(GoldAwardDrawer, ShortNumberListIsASetUpError) {
  AwardRig rig;
  rig.Get<GoldMagnificationSetting>()->SetMagnifications({2, 3, 5});
  try {
    rig.Get<GoldAwardDrawer>()->SetDrawerSetting(QuietSet().goldSetting);
    // Reached only when nothing was thrown. The try block is used because the message is checked
    // too: it has to name the module.
    ADD_FAILURE() << "accepted";
  } catch (const GameFramework::ArgumentException& error) {
    EXPECT_NE(std::string(error.what()).find("GoldenAwardModule"), std::string::npos) << error.what();
  }
}

// Three bets at ratio 10 times the gold number 5 give 150 on slot 4. The other slots are listed
// with 0, so the result has nine entries in slot order whatever was bet.
TEST(GoldAwardCreator, PaysEverySlotItsBetsTimesTheNumber) {
  AwardRig rig;
  rig.SetUp(Winning({false, true, false, false}));
  rig.Get<BetRatioPresenter>()->SetBetRatio(10);
  rig.Bet(4, 3);
  rig.Get<GoldAwardDrawer>()->Draw();
  auto gold = rig.Get<GoldMagnificationSetting>();
  EXPECT_EQ(gold->GetNumber(), 5);
  EXPECT_EQ(gold->GetMinNumber(), 2);
  EXPECT_EQ(gold->GetMaxNumber(), 50);
  auto award = rig.Get<GoldAwardCreator>()->Create();
  std::vector<ScoreWithBet> expected;
  for (int slot = 0; slot < 9; ++slot) expected.push_back({slot, slot == 4 ? 150 : 0});
  EXPECT_EQ(award->scoreWithBets, expected);
  EXPECT_EQ(award->goldNumber, 5);
  EXPECT_EQ(award->GetTotalScore(), 150);
  EXPECT_EQ(award->AwardID, 1);
  EXPECT_EQ(award->awardType, AwardType::GoldenCoin);
}

// The creator takes the small result first and the big one second, with 0 as the hit. A big hit
// counts only on top of a small one: (0, 0) is BigBar, but (1, 0) is None.
TEST(BarAwardDrawer, BigBarNeedsBothTriggers) {
  BarAwardCreator creator;
  EXPECT_EQ(creator.CreateBarAward(0, 0).barEnum, BarEnum::BigBar);
  EXPECT_EQ(creator.CreateBarAward(0, 1).barEnum, BarEnum::SmallBar);
  EXPECT_EQ(creator.CreateBarAward(1, 0).barEnum, BarEnum::None);
  EXPECT_EQ(creator.CreateBarAward(1, 1).barEnum, BarEnum::None);

  AwardRig rig;
  ProbabilitiesSet set = QuietSet();
  set.barProbabilities.bigBarTrigger = {1.0f, 0.0f};
  rig.SetUp(set);
  rig.Get<BarAwardDrawer>()->Draw();
  EXPECT_FALSE(rig.Get<BarAwardDrawer>()->IsWon());
  // The big lottery is drawn and counted even though the small one has already missed, so its
  // counts do not depend on the other's result.
  EXPECT_EQ(rig.Calls(),
            (Strings{"smallBar.Draw=1", "smallBar.AddCount(1)", "bigBar.Draw=0", "bigBar.AddCount(0)"}));
}

// The 24 lamps form a circle from 0 to 23. From 2, six steps run 2, 1, 0 and go on at 23. A full
// circle of 24 is the most allowed, so starting at 23 it ends at 0, and 25 is refused; a count of
// 0 gives an empty list.
TEST(PositionSequnceGenerator, RunsDownwardsAndWraps) {
  PositionSequnceGenerator generator;
  EXPECT_EQ(generator.GetSequencePos(2, 6), (std::vector<int>{2, 1, 0, 23, 22, 21}));
  EXPECT_EQ(generator.GetSequencePos(23, 24).back(), 0);
  EXPECT_TRUE(generator.GetSequencePos(5, 0).empty());
  struct Case {
    int start, counts;
    const char* error;
  } errors[] = {{0, 25, "counts is greater than one circle, please get twice"},
                {-1, 3, "argument cant be nagative"},
                {3, -1, "argument cant be nagative"}};
  for (const auto& e : errors) {
    try {
      generator.GetSequencePos(e.start, e.counts);
      ADD_FAILURE() << e.start << "," << e.counts;
    } catch (const GameFramework::ArgumentException& error) {
      // The texts are compared letter for letter, so their spelling is part of what the test holds
      // fixed.
      EXPECT_STREQ(error.what(), e.error);
    }
  }
}

// The train scores each of its lamps; one covering the normal lamp scores that lamp twice.
TEST(TrainAwardCreator, NormalLampWithSixScoredTrainLamps) {
  AwardRig rig;
  ProbabilitiesSet set = QuietSet();
  set.trainSetting.Probability = 1.0f;
  rig.SetUp(set);
  // Starting at 3, the six train lamps run downwards and wrap: 3, 2, 1, 0, 23, 22. Lamp 2 is also
  // the normal lamp, which sets up the double score.
  rig.Script("extraPosition", {3});
  rig.Bet(7, 1);  // apple, 5 a bet
  rig.Bet(5, 2);  // lemon, 15 a bet
  // The simple drawer runs first because the train award needs a normal lamp as its main one; it
  // gives AwardID 2 and CurrentScore 5.
  rig.Get<SimpleAwardDrawer>()->Draw();
  rig.Get<TrainAwardDrawer>()->Draw();
  ASSERT_TRUE(rig.Get<TrainAwardDrawer>()->IsWon());
  auto award = rig.Get<TrainAwardCreator>()->Create();
  EXPECT_EQ(award->awardType, AwardType::Train);
  EXPECT_EQ(award->AwardID, 2);
  EXPECT_EQ(award->CurrentScore, 5);
  EXPECT_EQ(award->AdditionalAwards, (std::vector<AwardWithScore>{{LampEnum::Lemon, 3, 30},
                                                                  {LampEnum::Apple, 2, 5},
                                                                  {LampEnum::GoldenCoin, 1, 0},
                                                                  {LampEnum::BigBar, 0, 0},
                                                                  {LampEnum::SmallBar, 23, 0},
                                                                  {LampEnum::Bell, 22, 0}}));
  // The normal lamp pays 5; the train pays 15 * 2 = 30 for lemon and 5 for apple again, so 5 + 30
  // + 5 = 40.
  EXPECT_EQ(award->GetTotalScore(), 40);
}

// Chances outside 0 to 1 are accepted and act like the nearer bound: -1 never wins and 3 wins all
// 50 rounds. Only the bounds are tried, so the counts are exact and do not depend on random
// numbers.
TEST(TrainAwardDrawer, ProbabilityBoundsAndTheStartDraw) {
  struct Case {
    float p;
    int wins;  // of 50 rounds
  } cases[] = {{0.0f, 0}, {-1.0f, 0}, {1.0f, 50}, {3.0f, 50}};
  for (const auto& c : cases) {
    AwardRig rig;
    ProbabilitiesSet set = QuietSet();
    set.trainSetting.Probability = c.p;
    rig.SetUp(set);
    int wins = 0;
    for (int round = 0; round < 50; ++round) {
      rig.Get<TrainAwardDrawer>()->Draw();
      wins += rig.Get<TrainAwardDrawer>()->IsWon();
    }
    EXPECT_EQ(wins, c.wins) << c.p;
    // One counted position draw per win.
    EXPECT_EQ(static_cast<int>(rig.Calls().size()), 2 * c.wins) << c.p;
  }
}

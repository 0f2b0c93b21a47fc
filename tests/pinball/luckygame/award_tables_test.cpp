/*
 * Checks the tables that turn a drawn lot into an award, from reading the CSV files to the value
 * handed out. Two selections work together: the mode picks a probability line, on which a lot is
 * drawn, and the target payout picks an award line, which is read at that lot. Tests write their
 * own CSV text into the rig's folder before they make the kernel, since the controllers load their
 * files while being made. Bad cells are either logged and read as 0 or raised as errors naming the
 * file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "../pin_ball_tables_rig.h"
#include "engine/core/random.h"
#include "framework/exceptions.h"
#include "pinball/cups/golden_cup_size_table.h"
#include "pinball/cups/pin_ball_table_file.h"
#include "pinball/luckygame/lucky_game_award_tables.h"
#include "pinball/luckygame/probability_table.h"
#include "pinball/luckygame/treasure_award_tables.h"
#include "support/captured_log.h"
#include "support/thrown_message.h"

using namespace GameLogic::PinBall;
using Logging::LogLevelEnum;
using PinBallTest::PinBallTablesRig;
using testing::HasSubstr;

namespace {

class AwardTablesTest : public ::testing::Test {
 protected:
  // Loads a probability table on its own, without a kernel. The fixed seed makes the draws the
  // same on every run.
  ProbabilityTable LoadProbabilities(const std::string& text) {
    const std::string path = rig_.Write(PinBallTablesRig::kLucky, "Odds.csv", text);
    ProbabilityTable table(GameFramework::CSVLoader(rig_.Folders()), std::make_shared<Engine::Random>(5));
    table.LoadTable(path);
    return table;
  }
  // The message of what making T on a fresh container raises.
  template <class T>
  std::string MakeError() {
    // A new kernel per call, so T is really constructed again and reads the files as they are at
    // that moment.
    return ThrownMessage<GameFramework::Exception>([this] { rig_.NewKernel()->Get<T>(); });
  }

  // Declared ahead of the rig, so the log capture exists before any table is loaded and is
  // destroyed after the rig.
  TestSupport::CapturedLog log_;
  PinBallTablesRig rig_;
};

}  // namespace

TEST_F(AwardTablesTest, ProbabilityLinesAreHundredthsAndADrawIsCountedOnItsLine) {
  ProbabilityTable table = LoadProbabilities("M,A,B,C\nM0,12.5,87.5,0\nM1,0,0,100\n");
  EXPECT_EQ(table.GetTableCount(), 2);
  EXPECT_FLOAT_EQ(table.GetLotContainer(0).GetPercentage(0), 0.125f);
  EXPECT_TRUE(table.VerifyContent());
  table.SetProbabilityTableIndex(1);
  EXPECT_EQ(table.GetLotNumber(), 2);
  EXPECT_EQ(table.GetLotContainer(1).GetCount(2), 1);
  EXPECT_EQ(table.GetLotContainer(0).GetCount(0) + table.GetLotContainer(0).GetCount(1), 0);
  EXPECT_EQ(ThrownMessage<GameFramework::ArgumentException>([&] { table.SetProbabilityTableIndex(2); }),
            "table index(2) out of range, total table count is 2");
  EXPECT_EQ(table.GetProbabilityTableIndex(), 1);
}

TEST_F(AwardTablesTest, OddCellsWeighNothingAndOddSumsAreUsedBothLogged) {
  ProbabilityTable table = LoadProbabilities("M,A,B,C\nM0,50,x,50\nM1,30,30,30\n");
  EXPECT_FLOAT_EQ(table.GetLotContainer(0).GetPercentage(1), 0.0f);
  // The weights 30, 30, 30 are not scaled up to fill 100: the third stays 0.3, although the line
  // adds up to only 90%.
  EXPECT_FLOAT_EQ(table.GetLotContainer(1).GetPercentage(2), 0.3f);
  EXPECT_FALSE(table.VerifyContent());
  const std::string path = rig_.Path(PinBallTablesRig::kLucky, "Odds.csv");
  EXPECT_EQ(log_.Count(LogLevelEnum::Error, "\"x\" read as 0 (" + path + ", line 1)"), 1);
  EXPECT_EQ(log_.Count(LogLevelEnum::Warn, "the weights add up to 90%, not 100% (" + path + ", line 2)"), 1);
  // With x read as 0, the first line still adds up to 50 + 0 + 50 = 100, so it gets the error for
  // its cell but no warning about its sum.
  EXPECT_EQ(log_.Count(LogLevelEnum::Warn, "line 1"), 0);
}

TEST_F(AwardTablesTest, HalfAndHalfOddsNeverDrawTheThirdAward) {
  // Both mode lines carry the same odds, so the outcome does not depend on which one is selected.
  // The award 6 sits at the lot of weight 0 and must not turn up.
  rig_.Write(PinBallTablesRig::kLucky, "LuckyGameRandomSetting.csv", "M,A,B,C\nM0,50,50,0\nM1,50,50,0\n");
  rig_.Write(PinBallTablesRig::kLucky, "LuckyGameAwardTable.csv", "P,A,B,C\n0,1,3,6\n");
  auto lucky = rig_.NewKernel()->Get<LuckyGameAwardController>();
  std::set<LuckyGameAward> drawn;
  // A set drops repeats, so the comparison asks only which awards occurred. A hundred draws at
  // even odds make it practically certain that both do.
  for (int i = 0; i < 100; ++i) drawn.insert(lucky->GetAwardsDataByProbability());
  EXPECT_EQ(drawn, (std::set<LuckyGameAward>{LuckyGameAward::DoubleShoot, LuckyGameAward::Funnel}));
}

// The award is line t's at the lot drawn on line m, for each of the three award tables.
TEST_F(AwardTablesTest, TheAwardIsThePayoutLineAtTheLotOfTheModeLine) {
  auto kernel = rig_.NewKernel();
  auto lucky = kernel->Get<LuckyGameAwardController>();
  auto chest = kernel->Get<RedTreasureAwardController>();
  auto bag = kernel->Get<BlueTreasureAwardController>();
  using Chest = RedTreasureChestAwardsData::AwardType;
  // The chest counts encode the cell they come from: 10 * payout + mode + 1, so payout 1 with mode
  // 1 gives 12 and payout 2 with mode 2 gives 23. A mix-up of line and lot would therefore show.
  // The chest type depends on the lot alone: lot 1 is TripleShoot, lots 0 and 2 are DoubleShoot.
  struct Case {
    int payout;
    int mode;
    int luckyAward;
    int chestCount;
    Chest chestType;
    int bagMask;
  } cases[] = {
      {0, 0, 0, 1, Chest::DoubleShoot, 0b0},      {0, 2, 2, 3, Chest::DoubleShoot, 0b10},
      {1, 1, 4, 12, Chest::TripleShoot, 0b1000},  {2, 0, 6, 21, Chest::DoubleShoot, 0b1110},
      {2, 2, 1, 23, Chest::DoubleShoot, 0b10000},
  };
  // The controllers are kept across the cases, so both indexes are set anew for each one before
  // drawing.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.payout << " " << c.mode);
    lucky->SetAwardsTableIndex(c.payout);
    lucky->SetProbabilityTableIndex(c.mode);
    chest->SetAwardsTableIndex(c.payout);
    chest->SetProbabilityTableIndex(c.mode);
    bag->SetAwardsTableIndex(c.payout);
    bag->SetProbabilityTableIndex(c.mode);
    EXPECT_EQ(static_cast<int>(lucky->GetAwardsDataByProbability()), c.luckyAward);
    const RedTreasureChestAwardsData award = chest->GetAwardsDataByProbability();
    EXPECT_EQ(award.count, c.chestCount);
    EXPECT_EQ(award.awardType, c.chestType);
    const LuckyBagAwardsData slot = bag->GetAwardsDataByProbability();
    // The rig's odds make mode line m draw lot m, so the slot's index equals the mode.
    EXPECT_EQ(slot.index, c.mode);
    EXPECT_EQ(slot.byteArray, c.bagMask);
  }
}

TEST_F(AwardTablesTest, AnAwardLineBeyondTheTableIsAnErrorAndKeepsTheSelection) {
  auto kernel = rig_.NewKernel();
  auto lucky = kernel->Get<LuckyGameAwardController>();
  lucky->SetAwardsTableIndex(1);
  EXPECT_EQ(ThrownMessage<GameFramework::ArgumentException>([&] { lucky->SetAwardsTableIndex(3); }),
            "table index(3) out of range, total table count is 3");
  EXPECT_EQ(static_cast<int>(lucky->GetAwardsDataByProbability()), 3);  // line 1 at lot 0
  EXPECT_EQ(ThrownMessage<GameFramework::ArgumentException>(
                [&] { kernel->Get<BlueTreasureAwardController>()->SetAwardsTableIndex(-1); }),
            "table index(-1) out of range, total table count is 3");
}

// Not a whole number: no shots, and the cell is named in the log.
TEST_F(AwardTablesTest, ACountThatIsNoWholeNumberGivesNoShots) {
  for (const char* cell : {"many", "-3"}) {
    // The bad cell stands at lot 0 of the only payout line, the one read below; the other cells
    // are valid, so just one error is expected.
    rig_.Write(
        PinBallTablesRig::kLucky, "TreasureAwardsTable.csv",
        std::string("P,A,B,C,D,E\nType,DoubleShoot,TripleShoot,DoubleShoot,TripleShoot,DoubleShoot\n0,") +
            cell + ",2,3,4,5\n");
    // The log is kept across both rounds, so each round compares with the count taken before its
    // own load.
    const int before = log_.Count(LogLevelEnum::Error, "read as 0");
    auto chest = rig_.NewKernel()->Get<RedTreasureAwardController>();
    EXPECT_EQ(chest->GetAwardsDataByProbability().count, 0) << cell;
    EXPECT_EQ(log_.Count(LogLevelEnum::Error, "read as 0"), before + 1) << cell;
  }
}

TEST_F(AwardTablesTest, BrokenAwardTablesFailTheLoadNamingTheirFile) {
  const std::string lucky = PinBallTablesRig::kLucky;
  const std::string chestHead =
      "P,A,B,C,D,E\nType,DoubleShoot,TripleShoot,DoubleShoot,TripleShoot,DoubleShoot\n";
  struct Case {
    std::string file;
    std::string text;
    std::string error;
    // A plain function pointer, so that each case can name the controller to make. The leading +
    // below turns the captureless lambdas into such pointers.
    bool (*make)(const PinBallTablesRig&);
  };
  auto makeLucky =
      +[](const PinBallTablesRig& r) { return r.NewKernel()->Get<LuckyGameAwardController>() != nullptr; };
  auto makeChest =
      +[](const PinBallTablesRig& r) { return r.NewKernel()->Get<RedTreasureAwardController>() != nullptr; };
  auto makeBag =
      +[](const PinBallTablesRig& r) { return r.NewKernel()->Get<BlueTreasureAwardController>() != nullptr; };
  // Each text breaks one rule. Examples: with 4 cells the valid positions are 0 to 3, so reading
  // cell 4 fails; 100000000 has nine digits where a mask takes at most eight; an odds line with 6
  // lots does not fit the chest's 5 awards. The expected texts are fragments, as the full message
  // also carries the path.
  const Case cases[] = {
      {"LuckyGameAwardTable.csv", "P,A,B,C\n0,0,7,1\n", "7 is not a lucky-game award 0..6", makeLucky},
      {"LuckyGameAwardTable.csv", "P,A,B,C\n0,0,-1,1\n", "-1 is not a lucky-game award 0..6", makeLucky},
      {"LuckyGameAwardTable.csv", "P,A,B,C\n0,0,1,2\n1,0,1\n",
       "LuckyGameRandomSetting.csv draws 3 lot positions, an award line of", makeLucky},
      {"TreasureRandomSetting.csv", "M,A,B,C,D,E,F\nM0,0,0,0,0,0,100\n", "draws 6 lot positions", makeChest},
      {"TreasureAwardsTable.csv",
       "P,A,B,C,D,E\nType,DoubleShoot,TripleShoot,DoubleShoot,QuadShoot,DoubleShoot\n",
       "\"QuadShoot\" names no chest item (DoubleShoot or TripleShoot)", makeChest},
      {"TreasureAwardsTable.csv", "P,A,B,C,D,E\n", "no line naming the chest items", makeChest},
      {"TreasureAwardsTable.csv", chestHead + "zero,1,2,3,4,5\n", "Input string was not in a correct format",
       makeChest},
      {"TreasureAwardsTable.csv", chestHead + "0,1,2,3\n", "the line has 4 cells, cell 4 is read", makeChest},
      {"LuckyBagRandomSetting.csv", "M,A,B,C,D,E,F,G,H\nM0,0,0,0,0,0,0,0,100\n", "draws 8 lot positions",
       makeBag},
      {"LuckyBagAwardsTable.csv", "P,A,B,C,D,E,F,G\n0,0,1,10,11,2,101,110\n",
       "\"2\" is not a mask of at most 8 base-2 digits", makeBag},
      {"LuckyBagAwardsTable.csv", "P,A,B,C,D,E,F,G\n0,0,1,10,11,100000000,101,110\n",
       "\"100000000\" is not a mask", makeBag},
      {"LuckyBagAwardsTable.csv", "P,A,B,C,D,E,F,G\n0,0,1,10,11,,101,110\n", "\"\" is not a mask", makeBag},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file + ": " + c.text);
    // A rig per case, so the broken file of one case cannot cause the error of the next.
    PinBallTablesRig rig;
    rig.Write(lucky, c.file, c.text);
    const std::string error = ThrownMessage<GameFramework::Exception>([&] { c.make(rig); });
    EXPECT_THAT(error, HasSubstr(c.error));
    EXPECT_THAT(error, HasSubstr(rig.Path(lucky, c.file)));
  }
}

TEST_F(AwardTablesTest, AMissingAwardFileIsNamed) {
  const std::string path = rig_.Path(PinBallTablesRig::kLucky, "LuckyBagAwardsTable.csv");
  // Removes the file the rig put there; making the controller then fails in the loader itself.
  std::filesystem::remove(path);
  EXPECT_THAT(MakeError<BlueTreasureAwardController>(),
              testing::AllOf(testing::StartsWith("CSVLoader "), testing::EndsWith(path)));
}

TEST_F(AwardTablesTest, TheGoldenCupSizeIsDrawnOnTheModeLine) {
  auto sizes = rig_.NewKernel()->Get<GoldenCupSizeTable>();
  // The order is deliberately not ascending, so a size that merely advanced with each draw would
  // not pass.
  for (int mode : {2, 0, 1}) {
    sizes->SetProbabilityTableIndex(mode);
    EXPECT_EQ(sizes->GetGoldenSizeIndexByProbability(), mode);
  }
  EXPECT_EQ(sizes->GetProbabilityTable().GetLotContainer(0).GetCount(0), 1);
  EXPECT_EQ(ThrownMessage<GameFramework::ArgumentException>([&] { sizes->SetProbabilityTableIndex(3); }),
            "table index(3) out of range, total table count is 3");
}

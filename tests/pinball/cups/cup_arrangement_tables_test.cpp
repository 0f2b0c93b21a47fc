/*
 * Feeds small CSV tables to the cup layout chooser and checks which layout comes out or which
 * error is raised. Some tests call the line and percent parsers directly. The others write files
 * through the rig and then make a kernel, and asking that kernel for the chooser loads them, so
 * files must be written first. Target payout and level group then select a cup table, and a
 * weighted draw selects a layout in it. The score in slot 4 is unique to each layout and shows
 * which one was taken.
 */
#include "pinball/cups/cup_arrangement_tables.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "../pin_ball_tables_rig.h"
#include "engine/core/random.h"
#include "framework/exceptions.h"
#include "pinball/cups/pin_ball_table_file.h"
#include "support/thrown_message.h"

using namespace GameLogic::PinBall;
using PinBallTest::PinBallTablesRig;
using testing::HasSubstr;
using Type = CupData::Type;

namespace {

// One cell's text with the cup kind and score it must give when the golden score is 20.
struct CellCase {
  const char* cell;
  Type type;
  int score;
};

// The golden score has to be set before parsing, because it decides whether a number becomes SCORE
// or BIG_PRIZE.
ArrangementData Parse(const std::string& line, int goldenScore) {
  ArrangementDataParser parser;
  parser.SetGoldenCupScore(goldenScore);
  return parser.ParseData(line);
}

class CupArrangementTablesTest : public ::testing::Test {
 protected:
  // Every call makes a new kernel and so reads the files again; a table obtained earlier does not
  // see later writes.
  std::shared_ptr<CupArrangementTable> Table() { return rig_.NewKernel()->Get<CupArrangementTable>(); }
  // The message of the error that making the chooser raises.
  std::string LoadError() {
    return ThrownMessage<GameFramework::Exception>([this] { Table(); });
  }
  // The slot-4 score of the layout drawn now: 10 * table + id + 1.
  static int Drawn(CupArrangementTable& table) {
    return table.GetCupTableByProbability().cupGroupData[4].score;
  }

  PinBallTablesRig rig_;
};

}  // namespace

TEST(ArrangementDataParser, CellsGiveTheirCupKindAndScore) {
  const CellCase cases[] = {
      {"H", Type::Heart, 0}, {"X", Type::FAIL, 0},        {"0", Type::NoScore, 0},
      {"7", Type::SCORE, 7}, {"20", Type::BIG_PRIZE, 20}, {"35", Type::BIG_PRIZE, 35},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cell);
    // The leading 4 is the layout's id, and the cell under test follows three others, so it lands
    // in slot 3 of 0 to 8.
    const ArrangementData data = Parse(std::string("4,X,X,X,") + c.cell + ",X,X,X,X,X", 20);
    EXPECT_EQ(data.index, 4);
    EXPECT_EQ(data.cupGroupData[3].index, 3);
    EXPECT_EQ(data.cupGroupData[3].type, c.type);
    EXPECT_EQ(data.cupGroupData[3].score, c.score);
  }
}

TEST(ArrangementDataParser, TheRightMostGoldenCupIsTheLayoutsGoldCup) {
  // The golden cells are 30 in slot 0 and 20 in slot 5, and the later one wins. The 19 in slot 7
  // is just under the threshold of 20 and stays a SCORE.
  const ArrangementData two = Parse("0,30,1,X,H,0,20,2,19,X", 20);
  EXPECT_EQ(two.goldCupIndex, 5);
  EXPECT_EQ(two.cupGroupData[0].type, Type::BIG_PRIZE);
  EXPECT_EQ(two.cupGroupData[7].type, Type::SCORE);
  EXPECT_EQ(two.ToString(), "BIG_PRIZE SCORE FAIL Heart NoScore BIG_PRIZE SCORE SCORE FAIL ");
  // With no golden cup the index is 0, the same value that a golden cup in slot 0 would give.
  EXPECT_EQ(Parse("1,X,1,2,3,4,5,6,7,X", 20).goldCupIndex, 0);
}

TEST(ArrangementDataParser, ABrokenLineIsAnError) {
  // In order: eight cells instead of nine, a lower-case x, an empty cell, and an id that is not a
  // number.
  for (const char* line :
       {"0,X,X,X,X,X,X,X,X", "0,X,X,X,x,X,X,X,X,X", "0,X,X,X,,X,X,X,X,X", "a,X,X,X,X,X,X,X,X,X"}) {
    SCOPED_TRACE(line);
    EXPECT_THROW(Parse(line, 20), GameFramework::FormatException);
  }
}

TEST_F(CupArrangementTablesTest, TheTableFollowsTargetPayoutAndMode) {
  auto table = Table();
  // The mode numbers do not follow the file's column order, which is normal, low, high. For
  // example, payout 0 with mode 0 reads the low column, gets table 1 and so draws 12.
  struct Case {
    int payout;
    int mode;  // 0 low, 1 normal, 2 high
    int cupTable;
  } cases[] = {{0, 1, 0}, {0, 0, 1}, {0, 2, 2}, {1, 1, 1}, {1, 0, 0}, {2, 2, 1}, {2, 0, 0}, {2, 1, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.payout << " " << c.mode);
    table->SetTargetPayout(c.payout);
    table->SetLevelGroupIndex(c.mode);
    // Only the first probability line weighs a draw: it always picks layout 1.
    EXPECT_EQ(Drawn(*table), 10 * c.cupTable + 2);
    // Asking by index skips the draw: layout 0 of the same table comes back, one less than the
    // drawn score.
    EXPECT_EQ(table->GetCurrentPayoutArrangementDataByIndex(0).cupGroupData[4].score, 10 * c.cupTable + 1);
  }
}

TEST_F(CupArrangementTablesTest, SharedNormalTablesLoadOnceAndAGroupBeyondThemFailsWhenChosen) {
  // The normal column names only tables 0 and 1, the latter twice, so two tables are loaded.
  // CupArrangement2.csv is never read, which is why its broken text does no harm, although payout
  // 0 still names table 2 for high.
  rig_.Write(PinBallTablesRig::kCup, "PayoutCorrespondingCupTable.csv",
             "P,N,L,H\n0,0,1,2\n1,1,0,0\n2,1,0,0\n");
  rig_.Write(PinBallTablesRig::kCup, "CupArrangement2.csv", "broken");
  auto table = Table();
  table->SetTargetPayout(0);
  table->SetLevelGroupIndex(0);
  EXPECT_EQ(Drawn(*table), 12);
  // The setters accept a choice that has no table; the error comes with the next draw. The same
  // holds for the unknown payout 7 below.
  table->SetLevelGroupIndex(2);
  EXPECT_EQ(ThrownMessage<GameFramework::ArgumentException>([&] { Drawn(*table); }),
            "table index(2) out of range, total table count is 2");
  table->SetTargetPayout(7);
  EXPECT_EQ(ThrownMessage<GameFramework::ArgumentException>([&] { Drawn(*table); }),
            "no cup tables for target payout 7");
}

TEST(CupArrangementProbability, WeightsAreHundredthsWithOrWithoutThePercentSign) {
  EXPECT_FLOAT_EQ(ParsePercentCell("35%"), 0.35f);
  EXPECT_FLOAT_EQ(ParsePercentCell("35"), 0.35f);
  EXPECT_FLOAT_EQ(ParsePercentCell("35.5%"), 0.355f);
  // A percent sign with no digits is an error, not a weight of zero.
  EXPECT_THROW(ParsePercentCell("%"), GameFramework::FormatException);
}

TEST_F(CupArrangementTablesTest, EveryProbabilityLineWeighsEveryLayoutAndDrawsAreCounted) {
  // The header line and the first cell of each line are labels. The weights mix both spellings,
  // with and without the sign, within one line.
  rig_.Write(PinBallTablesRig::kCup, "CupProbabilityTable.csv", "L,A,B\nL0,25%,75\nL1,50,50%\n");
  CupArrangementProbability probability(GameFramework::CSVLoader(rig_.Folders()),
                                        std::make_shared<Engine::Random>(3));
  // The count must be set before the load, which compares it with the number of weights in the
  // file.
  probability.SetArrangementCount(2);
  probability.LoadProbabilityTable(rig_.Path(PinBallTablesRig::kCup, "CupProbabilityTable.csv"));
  EXPECT_FLOAT_EQ(probability.GetLotContainer(0).GetPercentage(1), 0.75f);
  EXPECT_FLOAT_EQ(probability.GetLotContainer(1).GetPercentage(0), 0.5f);
  const int id = probability.GetCupTableIndex(0);
  // The test does not rely on which id the seed gives; it checks the count of whichever was drawn.
  EXPECT_EQ(probability.GetLotContainer(0).GetCount(id), 1);
  // Two lines were loaded, so 2 is the first index past the end.
  EXPECT_EQ(ThrownMessage<GameFramework::ArgumentException>([&] { probability.GetCupTableIndex(2); }),
            "Can't get probability with payout = 2");
  // A drawn id beyond the layout count (the count changed after the load).
  rig_.Write(PinBallTablesRig::kCup, "CupProbabilityTable.csv", "L,A,B,C\nL0,0,0,100\n");
  CupArrangementProbability three(GameFramework::CSVLoader(rig_.Folders()),
                                  std::make_shared<Engine::Random>(3));
  three.SetArrangementCount(3);
  three.LoadProbabilityTable(rig_.Path(PinBallTablesRig::kCup, "CupProbabilityTable.csv"));
  // All the weight is on id 2, so that id is sure to be drawn. Lowering the count to 2 leaves only
  // 0 and 1 valid, and the draw itself has to notice.
  three.SetArrangementCount(2);
  EXPECT_EQ(ThrownMessage<GameFramework::ArgumentException>([&] { three.GetCupTableIndex(0); }),
            "Table index(2) over arrangementCount (2)");
}

TEST_F(CupArrangementTablesTest, BrokenTablesFailTheLoadNamingTheirFile) {
  const std::string cup = PinBallTablesRig::kCup;
  const std::string layouts = "Id,C0,C1,C2,C3,C4,C5,C6,C7,C8\n";
  // Each case replaces one file, and its error is only a part of the message. The last cell of the
  // second probability case holds the letter O, not a zero. The cup limits are exceeded by exactly
  // one: eight score cups where the row has 7, and six golden ones where it has 5.
  struct Case {
    std::string file;
    std::string text;
    std::string error;
  } cases[] = {
      {"CupProbabilityTable.csv", "L,A\nL0,100%\n",
       "Arrangement Count(2) and probability Count(1) not match."},
      {"CupProbabilityTable.csv", "L,A,B\nL0,50%,50%\nL1,50%,5O%\n",
       "Input string was not in a correct format"},
      {"CupArrangement1.csv", layouts + PinBallTablesRig::Layout(0, 11), "1 layouts, fewer than the 2 of "},
      {"CupArrangement1.csv", layouts + PinBallTablesRig::Layout(0, 11) + PinBallTablesRig::Layout(2, 12),
       "layout id 2 is not one of 0..1"},
      {"CupArrangement1.csv", layouts + PinBallTablesRig::Layout(1, 11) + PinBallTablesRig::Layout(1, 12),
       "layout id 1 is repeated"},
      {"CupArrangement1.csv", layouts + "0,1,2,3,4,5,6,7,8,X\n" + PinBallTablesRig::Layout(1, 12),
       "layout 0 needs 8 score cups, the row has 7"},
      {"CupArrangement1.csv", layouts + "0,100,100,100,100,100,100,X,X,X\n" + PinBallTablesRig::Layout(1, 12),
       "layout 0 needs 6 golden cups, the row has 5"},
      {"CupArrangement1.csv", layouts + "0,X,X,X,X,Y,X,X,X,X\n" + PinBallTablesRig::Layout(1, 12),
       "Input string was not in a correct format: \"Y\""},
      {"CupArrangement1.csv", layouts + "0,X,X,X,X,X,X,X,X\n" + PinBallTablesRig::Layout(1, 12),
       "a layout line needs an id and 9 cells, it has 9 cells"},
      {"GoldenCupScoreTable.csv", "T,S\n0,100\n1,100\n", "2 golden thresholds for 3 cup tables"},
      {"PayoutCorrespondingCupTable.csv", "P,N,L,H\n0,0,1,2\n0,1,0,2\n", "target payout 0 is repeated"},
      {"PayoutCorrespondingCupTable.csv", "P,N,L,H\n0,0,1\n", "the line has 3 cells, cell 3 is read"},
      {"PayoutCorrespondingCupTable.csv", "P,N,L,H\n", "no target payout"},
      {"CupArrangement2.csv", "", "CSVLoader"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file + ": " + c.text);
    // A new rig for each case restores the other tables, so the damage of one case cannot cause
    // the error of the next.
    PinBallTablesRig rig;
    rig.Write(cup, c.file, c.text);
    const std::string error =
        ThrownMessage<GameFramework::Exception>([&] { rig.NewKernel()->Get<CupArrangementTable>(); });
    EXPECT_THAT(error, HasSubstr(c.error));
    // Whichever check fails, the message must also carry the full path of the damaged file.
    EXPECT_THAT(error, HasSubstr(rig.Path(cup, c.file)));
  }
}

TEST_F(CupArrangementTablesTest, AMissingTableIsNamed) {
  const std::string path = rig_.Path(PinBallTablesRig::kCup, "CupArrangement1.csv");
  // The rig has already written a complete set of tables, so removing this one leaves a single
  // cause for the error.
  std::filesystem::remove(path);
  EXPECT_THAT(LoadError(), testing::AllOf(testing::StartsWith("CSVLoader "), testing::EndsWith(path)));
}

TEST_F(CupArrangementTablesTest, TheRainbowLayoutIsTheOneOfTheTargetPayout) {
  auto kernel = rig_.NewKernel();
  auto rainbow = kernel->Get<RainbowCupArrangementController>();
  // Index 2 selects the third rainbow layout, whose slot 4 holds 202; index 0 gives the 200 seen
  // in the arranger test.
  rainbow->SetCurrentTableIndex(2);
  const ArrangementData data = rainbow->GetRainbowArrangementData();
  EXPECT_EQ(data.cupGroupData[4].score, 202);
  EXPECT_EQ(data.cupGroupData[4].type, Type::BIG_PRIZE);  // its threshold is 20
  EXPECT_EQ(ThrownMessage<GameFramework::ArgumentException>([&] { rainbow->SetCurrentTableIndex(3); }),
            "table index(3) out of range, total table count is 3");
  // The rejected index 3 must not replace the earlier choice.
  EXPECT_EQ(rainbow->GetCurrentTableIndex(), 2);

  rig_.Write(PinBallTablesRig::kCup, "RainbowCupArrangement.csv",
             "Id,C0,C1,C2,C3,C4,C5,C6,C7,C8\n0,1,2,3,4,0,H,X,5,6\n1,1,2,3,4,0,H,X,5,H\n");
  EXPECT_NO_THROW(rig_.NewKernel()->Get<RainbowCupArrangementController>());
  // This row differs from the accepted one above only in its seventh cell, 7 in place of X. That
  // raises the need from 7 rainbow cups, which still fits, to 8.
  rig_.Write(PinBallTablesRig::kCup, "RainbowCupArrangement.csv",
             "Id,C0,C1,C2,C3,C4,C5,C6,C7,C8\n0,1,2,3,4,0,H,7,5,6\n");
  EXPECT_THAT(
      ThrownMessage<SettingException>([&] { rig_.NewKernel()->Get<RainbowCupArrangementController>(); }),
      HasSubstr("layout 0 needs 8 rainbow cups, the row has 7"));
}

TEST_F(CupArrangementTablesTest, TheArrangerRemembersTheNormalLayoutOnly) {
  auto kernel = rig_.NewKernel();
  kernel->Bind<CupArranger>().ToSelf().InSingletonScope();
  auto arranger = kernel->Get<CupArranger>();
  // Before the first normal draw there is no current layout, so callers have to handle an empty
  // value.
  EXPECT_FALSE(arranger->GetCurrentArrangementData().has_value());
  EXPECT_EQ(arranger->GetArrangementDataByProbability().cupGroupData[4].score, 2);
  EXPECT_EQ(arranger->GetRainbowArrangementData().cupGroupData[4].score, 200);
  // Still the 2 of table 0, layout 1: the rainbow request in between returned its own layout
  // without replacing the remembered one.
  EXPECT_EQ(arranger->GetCurrentArrangementData()->cupGroupData[4].score, 2);
}

/*
 * Writes small CSV tables to a test folder, loads them and checks the rows, the effective setting
 * and the error log. Loaders that check their rows pass the probabilities to a tolerance check,
 * log a failure with the row id and still keep the row; a row that cannot be read throws instead.
 * The getters then hand out one effective row and throw if the table has none. The last stage
 * gathers these rows into one set, so the single loaders must have loaded their tables before it.
 */
#include "slotgame/award/probability_tables.h"

#include <gtest/gtest.h>

#include <functional>

#include "award_rig.h"
#include "engine/container/kernel.h"
#include "framework/exceptions.h"
#include "framework/files/csv_table_loader.h"
#include "slotgame/award/fruit_award.h"
#include "support/captured_log.h"
#include "support/test_folders.h"

using namespace GameLogic::LittlePirrinGame;
using Logging::LogLevelEnum;

namespace {

using Floats = std::vector<float>;

// n cells of the value, each after a ','.
std::string Repeat(const std::string& value, int n) {
  // The result begins with a comma, so it has to follow a cell that is already there: Repeat("0",
  // 2) is ",0,0". With n at 0 it is empty.
  std::string cells;
  for (int i = 0; i < n; ++i) cells += "," + value;
  return cells;
}

class ProbabilityTablesTest : public ::testing::Test {
 protected:
  // One instance of each loader, as the scene has.
  ProbabilityTablesTest() {
    // With singleton scope, a later Get in a test returns the very loader that read the file, and
    // ProbabilityLoader is given that same loaded instance.
    kernel_.Bind<NormalProbabilityLoader>().ToSelf().InSingletonScope();
    kernel_.Bind<AdditionalProbabilityLoader>().ToSelf().InSingletonScope();
    kernel_.Bind<BarProbabilityLoader>().ToSelf().InSingletonScope();
    kernel_.Bind<GoldSettingLoader>().ToSelf().InSingletonScope();
    kernel_.Bind<TrainSettingLoader>().ToSelf().InSingletonScope();
    kernel_.Bind<FruitSettingLoader>().ToSelf().InSingletonScope();
  }
  template <class Loader>
  std::shared_ptr<Loader> Load(const std::string& name, const std::string& rows) {
    // Each file gets a header line first, which the loaders do not count as a row, so the rows
    // passed in are data only.
    const std::string path = TestSupport::TestFolders::Write(dirs_.Asset(name), "header\n" + rows);
    auto loader = kernel_.Get<Loader>();
    loader->Load(path);
    return loader;
  }
  // The error lines of the log.
  std::vector<std::string> Errors() {
    std::vector<std::string> lines;
    for (const auto& line : log_.Sink().Lines()) {
      if (line.level == LogLevelEnum::Error) lines.push_back(AwardTest::Message(line.text));
    }
    return lines;
  }

  TestSupport::TestFolders dirs_;
  TestSupport::CapturedLog log_;
  Engine::DI::Kernel kernel_;
};

}  // namespace

// The tolerance is 0.002: 0.5 + 0.499 is off by 0.001 and passes, while 0.997 is off by 0.003 and
// fails. The pair 1.2 and -0.2 adds up to 1, so only the check for negative entries can refuse it.
// With -0.1 and 5.0 both rules are broken and the negative entry is the one reported.
TEST(ProbabilityToleranceChecker, SumWithinTwoThousandthsAndNoNegativeEntry) {
  struct Case {
    Floats list;
    const char* error;  // nullptr: accepted
  } cases[] = {
      {{0.3f, 0.7f}, nullptr},
      {{0.5f, 0.499f}, nullptr},
      {{0.5f, 0.501f}, nullptr},
      {{0.997f, 0.0f}, "total probabilities is not in the tolerance range, total : 0.997 , tolerance:0.002 "},
      {{0.5f, 0.75f}, "total probabilities is not in the tolerance range, total : 1.25 , tolerance:0.002 "},
      {{1.2f, -0.2f}, "probability cant be nagtive"},
      {{-0.1f, 5.0f}, "probability cant be nagtive"},
  };
  ProbabilityToleranceChecker checker;
  for (const auto& c : cases) {
    // Each list in the table has two entries, so index 1 exists for all of them.
    SCOPED_TRACE(c.list[1]);
    if (!c.error) {
      EXPECT_NO_THROW(checker.CheckProbabilities(c.list));
      continue;
    }
    try {
      checker.CheckProbabilities(c.list);
      ADD_FAILURE() << "accepted";
    } catch (const GameFramework::Exception& error) {
      EXPECT_STREQ(error.what(), c.error);
    }
  }
  EXPECT_FLOAT_EQ(checker.GetTotal({0.25f, 0.5f}), 0.75f);
}

// A failed check is logged with the row's id and the row is kept as read.
TEST_F(ProbabilityTablesTest, NormalRowsAreCheckedLoggedAndKept) {
  // A row is an id and 24 weights. Row 7 has 0.997 and 23 zeros; row 8 has a word, 0.5 and 22
  // zeros, so its total is 0.5.
  auto loader = Load<NormalProbabilityLoader>(
      "/Normal.csv", "7,0.997" + Repeat("0", 23) + "\n" + "8,word,0.5" + Repeat("0", 22) + "\n");
  ASSERT_EQ(loader->GetSettings().size(), 2u);
  EXPECT_EQ(loader->GetSettings()[0].id, 7);
  EXPECT_FLOAT_EQ(loader->GetSettings()[0].awardProbabilities[0], 0.997f);
  EXPECT_EQ(loader->GetSettings()[1].awardProbabilities[0], 0.0f);  // the word reads as 0
  // The effective row is the first one, even though its check has just failed.
  EXPECT_EQ(loader->LoadAwardProbabilities(), loader->GetSettings()[0].awardProbabilities);
  EXPECT_EQ(Errors(),
            (std::vector<std::string>{
                "error occurred: 7 System.ArgumentException: total probabilities is not in the tolerance "
                "range, total : 0.997 , tolerance:0.002 ",
                "error occurred: 8 System.ArgumentException: total probabilities is not in the tolerance "
                "range, total : 0.5 , tolerance:0.002 "}));
}

TEST_F(ProbabilityTablesTest, AdditionalRowStopsCheckingAtItsFirstFailingList) {
  // The weights add up to 1: 16 * 0.04 = 0.64 and 8 * 0.045 = 0.36. A row is the id, the trigger
  // probability, these 24 weights and 9 count weights.
  const std::string positions = Repeat("0.04", 16) + Repeat("0.045", 8);
  const std::string counts = ",0.5,0.5" + Repeat("0", 7);
  auto loader = Load<AdditionalProbabilityLoader>(
      "/Additional.csv", "1,0.3" + positions + counts + "\n" + "2,1.2" + Repeat("0", 24) + counts + "\n");
  ASSERT_EQ(loader->GetSettings().size(), 2u);
  // Floats are compared exactly here, so the expected second entry is written as the same
  // subtraction, 1.0f - 0.3f, and not as 0.7f.
  EXPECT_EQ(loader->LoadTriggerProbabilities(), (Floats{0.3f, 1.0f - 0.3f}));
  EXPECT_EQ(loader->LoadCountsProbabilities().size(), 9u);
  EXPECT_FLOAT_EQ(loader->LoadAwardProbabilities()[23], 0.045f);
  EXPECT_EQ(loader->GetSettings()[1].triggerProbabilities, (Floats{1.2f, 1.0f - 1.2f}));
  // The pair fails first; the zero position weights of that row are not reported.
  EXPECT_EQ(Errors(),
            (std::vector<std::string>{"error occurred: 2 System.ArgumentException: probability cant be "
                                      "nagtive"}));
}

// Bar, fruit and gold come from the first row, the train from the last; bar and train are never checked.
TEST_F(ProbabilityTablesTest, TwoRowSpecialTable) {
  // The cells after the id are small bar, big bar, fruit, gold and train, followed by gold's 16
  // count weights. In the first row those weights add up to 16 * 0.0625 = 1, in the second to 16 *
  // 0.5 = 8.
  const std::string rows = "0,0.1,0.2,0.05,0.02,0.03" + Repeat("0.0625", 16) + "\n" +
                           "1,1.5,0.3,0.05,0.04,1.7" + Repeat("0.5", 16) + "\n";
  auto bar = Load<BarProbabilityLoader>("/Special.csv", rows);
  auto gold = Load<GoldSettingLoader>("/Special.csv", rows);
  auto train = Load<TrainSettingLoader>("/Special.csv", rows);
  EXPECT_EQ(bar->LoadBarProb().smallBarTrigger, (Floats{0.1f, 1.0f - 0.1f}));
  EXPECT_EQ(bar->LoadBarProb().bigBarTrigger, (Floats{0.2f, 1.0f - 0.2f}));
  // A trigger of 1.5 leaves -0.5 as its complement. It is kept, and no error line appears for it
  // below.
  EXPECT_EQ(bar->GetSettings()[1].smallBarTrigger[1], 1.0f - 1.5f);
  EXPECT_EQ(gold->GetSetting().id, 0);
  EXPECT_EQ(gold->GetSetting().triggerProb, (Floats{0.02f, 1.0f - 0.02f}));
  EXPECT_EQ(gold->GetSetting().countsProb, Floats(16, 0.0625f));
  EXPECT_FLOAT_EQ(train->GetProbabilitySetting().Probability, 1.7f);
  // Gold checks the second row as well, although only the first is used, so its total of 8 is the
  // one error in the log.
  EXPECT_EQ(Errors(), (std::vector<std::string>{"error occurred in  row : 1 System.ArgumentException: total "
                                                "probabilities is not in the tolerance range, total : 8 , "
                                                "tolerance:0.002 "}));
}

TEST_F(ProbabilityTablesTest, BrokenRowsAndEmptyTablesThrow) {
  EXPECT_THROW(Load<NormalProbabilityLoader>("/Short.csv", "0,0.5,0.5\n"), GameFramework::Exception);
  // The row that threw was not added, so nothing of the broken table remains in the loader.
  EXPECT_TRUE(kernel_.Get<NormalProbabilityLoader>()->GetSettings().empty());
  EXPECT_THROW(Load<TrainSettingLoader>("/BadId.csv", "0,1,1,1,1,x\n"), GameFramework::FormatException);
  // Only the id is wrong here: the 17 repeated cells are the train cell and the 16 count weights,
  // so the row has its full length.
  EXPECT_THROW(Load<GoldSettingLoader>("/BadId.csv", "a,1,1,1,1" + Repeat("0.0625", 17) + "\n"),
               GameFramework::FormatException);
  // Loading a table that has just a header does not throw. The error comes when a getter asks for
  // the row, and its message names the path of the table.
  const std::string path = TestSupport::TestFolders::Write(dirs_.Asset("/Empty.csv"), "header\n");
  auto normal = kernel_.Get<NormalProbabilityLoader>();
  normal->Load(path);
  auto extra = kernel_.Get<AdditionalProbabilityLoader>();
  extra->Load(path);
  auto bar = kernel_.Get<BarProbabilityLoader>();
  bar->Load(path);
  auto gold = kernel_.Get<GoldSettingLoader>();
  gold->Load(path);
  auto train = kernel_.Get<TrainSettingLoader>();
  train->Load(path);
  const std::function<void()> getters[] = {
      [&] { normal->LoadAwardProbabilities(); },
      [&] { extra->LoadTriggerProbabilities(); },
      [&] { bar->LoadBarProb(); },
      [&] { gold->GetSetting(); },
      [&] { train->GetProbabilitySetting(); },
  };
  for (const auto& get : getters) {
    try {
      get();
      ADD_FAILURE() << "no error";
    } catch (const GameFramework::IndexOutOfRangeException& error) {
      EXPECT_EQ(std::string(error.what()), "no data row in the table " + path);
    }
  }
}

// The set gathers each table's effective row, logging its six steps in order.
TEST_F(ProbabilityTablesTest, ProbabilityLoaderGathersTheSetInSixSteps) {
  // The two rows differ in the train cell, 0.3 and 0.4, so the 0.4 expected below proves that the
  // train setting is taken from the last row.
  const std::string special =
      "0,0.1,0.2,0.05,0.02,0.3" + Repeat("0.0625", 16) + "\n" + "1,0,0,0,0,0.4" + Repeat("0.0625", 16) + "\n";
  Load<GoldSettingLoader>("/Special.csv", special);
  Load<BarProbabilityLoader>("/Special.csv", special);
  Load<AdditionalProbabilityLoader>(
      "/Additional.csv", "0,0.25" + Repeat("0.04", 16) + Repeat("0.045", 8) + ",1" + Repeat("0", 8) + "\n");
  Load<NormalProbabilityLoader>("/Normal.csv", "0" + Repeat("0.04", 16) + Repeat("0.045", 8) + "\n");
  Load<TrainSettingLoader>("/Special.csv", special);
  Load<FruitSettingLoader>("/Special.csv", special);
  kernel_.Bind<IProbabilityLoader>().To<ProbabilityLoader>().InSingletonScope();
  auto loader = kernel_.Get<IProbabilityLoader>();
  // Drops whatever the six single loads above have logged, so that the lines compared at the end
  // come from the gathering alone.
  log_.Sink().Clear();
  loader->Load();
  const auto& set = loader->GetProbabilitySet();
  EXPECT_EQ(set.additionalProbabilitiesSetting.triggerProbabilities, (Floats{0.25f, 0.75f}));
  EXPECT_EQ(set.additionalProbabilitiesSetting.countsProbabilities[0], 1.0f);
  EXPECT_FLOAT_EQ(set.normalProbabilities.awardProbabilities[16], 0.045f);
  EXPECT_EQ(set.barProbabilities.smallBarTrigger[0], 0.1f);
  EXPECT_EQ(set.goldSetting.triggerProb[0], 0.02f);
  EXPECT_FLOAT_EQ(set.trainSetting.Probability, 0.4f);
  EXPECT_EQ(set.fruitTresholdSetting.triggerProbability, (Floats{0.05f, 0.95f}));
  std::vector<std::string> lines;
  for (const auto& line : log_.Sink().Lines()) {
    EXPECT_EQ(line.level, LogLevelEnum::Info);
    lines.push_back(AwardTest::Message(line.text));
  }
  EXPECT_EQ(lines,
            (std::vector<std::string>{"\t Normal once more cell:", "\t Normal cell:", "\t Bar cell:",
                                      "\t Fruit award cell:", "\t Love award cell:", "\t Train cell:"}));
}

// Cell 3 is the fruit p; a pair out of range is logged with its row id and still used.
TEST_F(ProbabilityTablesTest, FruitRowsKeepTheirPairAndLogAnOutOfRangeOne) {
  // The rows may differ in length as long as cell 3 is there. The pairs made from 1.5 and -0.2
  // both add up to 1, so it is their negative entry that gets them logged.
  auto loader = Load<FruitSettingLoader>("/Special.csv", "0,0.5,0.5,0.01,9\n7,0,0,1.5\n8,0,0,-0.2\n");
  ASSERT_EQ(loader->GetSettings().size(), 3u);
  EXPECT_EQ(loader->GetSetting().id, 0);
  EXPECT_EQ(loader->GetSetting().triggerProbability, (Floats{0.01f, 0.99f}));
  EXPECT_EQ(loader->GetSettings()[1].triggerProbability, (Floats{1.5f, 1.0f - 1.5f}));
  const auto errors = Errors();
  ASSERT_EQ(errors.size(), 2u);
  for (std::size_t i = 0; i < errors.size(); ++i) {
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the line begins with this text.
    EXPECT_EQ(errors[i].rfind(i == 0 ? "Error occurred in row: 7 " : "Error occurred in row: 8 ", 0), 0u)
        << errors[i];
    EXPECT_NE(errors[i].find("probability cant be nagtive"), std::string::npos) << errors[i];
  }
}

TEST_F(ProbabilityTablesTest, AFruitRowWithoutItsCellOrANumberStopsTheLoad) {
  // Index 3 is the fourth cell and this row has three, so the read goes past the end of the row.
  EXPECT_THROW(Load<FruitSettingLoader>("/Short.csv", "0,0.5,0.5\n"),
               GameFramework::IndexOutOfRangeException);
  EXPECT_THROW(Load<FruitSettingLoader>("/Letter.csv", "0,0.5,0.5,x\n"), GameFramework::Exception);
  // Nothing loaded: the drawer set-up has no first row to take.
  EXPECT_THROW(kernel_.Get<FruitSettingLoader>()->GetSetting(), GameFramework::IndexOutOfRangeException);
}

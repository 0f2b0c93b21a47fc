// The conversation tables and the per-player conversation records: lines by id and band, the bands, the
// intimacy tables, each cat's progress and the day's count, in their files or in memory.
#include "bubbles/localdata/conversation_records.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "bubbles/conversation/conversation_intimacy_calculator.h"
#include "bubbles/definitions/conversation_loaders.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "support/captured_log.h"
#include "support/csv_loaders.h"
#include "support/test_folders.h"
#include "tutorial/bubble_tutorial_settings.h"

namespace {

using namespace GameLogic::PetBubbleSystem;
using Logging::LogLevelEnum;
using TestSupport::TestFolders;

// The UTF-8 byte order mark. The saved files are compared as whole texts, so each expected text
// has to begin with it.
const std::string kMark = "\xEF\xBB\xBF";

// Gives each test its own folders and a captured log. The path helpers name the files the readers
// are expected to write, so a test can compare, damage or remove a file behind a reader's back.
struct ConversationFiles : ::testing::Test {
  std::shared_ptr<GameFramework::LocalDataLoader> Loader() {
    return std::make_shared<GameFramework::LocalDataLoader>(folders.Folders());
  }
  std::shared_ptr<GameFramework::LocalDataSaver> Saver() {
    return std::make_shared<GameFramework::LocalDataSaver>();
  }
  std::string Innate() const {
    return folders.Data("/AccountData/PetConversation/InnateConversationProgress.txt");
  }
  std::string Level() const {
    return folders.Data("/AccountData/PetConversation/LevelConversationProgress.txt");
  }
  std::string Count() const { return folders.Data("/AccountData/InteractConversationAmount.txt"); }
  // Writes a table into the asset folder and hands back the result of the write, which the tests
  // pass straight to a loader's Load.
  std::string Asset(const std::string& name, const std::string& text) {
    return TestFolders::Write(folders.Asset(name), text);
  }

  TestFolders folders;
  TestSupport::CapturedLog log;
};

TEST_F(ConversationFiles, TheLinesTableGroupsByIdUpToTheLastRowsAndKeepsTextsAsWritten) {
  AllPetConversationTable lines;
  // The table lives on the test's stack and the loader gets a pointer that does not own it, so the
  // table has to outlive the loader and the holders made below.
  PetConversationLoader(TestSupport::MakeCsvTableLoader(folders.Folders()), Engine::DI::NonOwning(&lines))
      .Load(Asset("/Lines.csv",
                  "No,ConversationId,Interval,Text\n0,0,0,Hi\\nthere\n1,0,1,Snack?\n2,2,0,Meow\n"));
  // The last row's id is 2, so there are groups for 0, 1 and 2; id 1 has no rows and its group is
  // empty rather than absent.
  ASSERT_EQ(lines.Data.size(), 3u);
  EXPECT_TRUE(lines.GetSingleTypeConversationIdData(1).Records.empty());
  auto shared = Engine::DI::NonOwning(&lines);
  InnateConversationTableHolder innate(shared);
  LevelConversationTableHolder level(shared);
  // The table text holds a backslash followed by the letter n, not a line break, and the loader
  // leaves the two characters alone.
  EXPECT_EQ(innate.GetConversation(0, 0), "Hi\\nthere");
  // Id 0 has two rows, but just the one with Interval 0 counts as innate; "Snack?" has Interval 1
  // and is reached through the level holder.
  EXPECT_EQ(innate.GetInnateConversationAmount(0), 1);
  EXPECT_EQ(level.GetConversation(0, 1, 0), "Snack?");
  // Id 2 has no row in band 1. Its amount is 0, and asking for a line there throws, so callers
  // need to check the amount first.
  EXPECT_EQ(level.GetIntervalConversationAmount(2, 1), 0);
  EXPECT_THROW(level.GetConversation(2, 1, 0), std::out_of_range);
  // A row whose id is above the last row's finds no group.
  AllPetConversationTable broken;
  // Here the last row's id is 1, which gives groups 0 and 1, and the first row's id 3 makes Load
  // itself throw.
  EXPECT_THROW(PetConversationLoader(TestSupport::MakeCsvTableLoader(folders.Folders()),
                                     Engine::DI::NonOwning(&broken))
                   .Load(Asset("/Broken.csv", "No,ConversationId,Interval,Text\n0,3,0,A\n1,1,0,B\n")),
               std::exception);
}

TEST_F(ConversationFiles, TheBandAndIntimacyTablesReadTheirColumns) {
  PetConversationIntervalTable bands;
  PetConversationIntervalLoader(TestSupport::MakeCsvTableLoader(folders.Folders()),
                                Engine::DI::NonOwning(&bands))
      .Load(Asset("/Bands.csv", "No,Min,Max\n0,0,0\n1,1,5\n2,6,10\n"));
  PetConversationIntervalTableHolder holder(Engine::DI::NonOwning(&bands));
  // This is the highest band number, not the number of rows: three rows numbered from 0 give 2.
  EXPECT_EQ(holder.GetIntervalMaximum(), 2);
  EXPECT_EQ(holder.GetIntervalUpperLimit(2), 10);

  auto tutorial = std::make_shared<GameLogic::TutorialSystem::SequenceConversationContent>();
  // 77 appears nowhere in the table, so the results below show which source each value came from.
  tutorial->IncreaseIntimacyAmount = 77;
  PetConversationIntimacySettingTable intimacy(tutorial);
  PetConversationIntimacyLoader(TestSupport::MakeCsvTableLoader(folders.Folders()),
                                Engine::DI::NonOwning(&intimacy))
      .Load(Asset("/Intimacy.csv", "PetId,Level1,Level2\n0,10,20\n3,5,6\n"));
  // For cat 0 at level 1 the tutorial's amount replaces the table's 10; cat 0 at level 2 and cat 3
  // at level 1 still read their own rows.
  EXPECT_EQ(intimacy.GetConversationIntimacy(0, 1), 77);  // the tutorial's
  EXPECT_EQ(intimacy.GetConversationIntimacy(0, 2), 20);
  EXPECT_EQ(intimacy.GetConversationIntimacy(3, 1), 5);
  EXPECT_EQ(intimacy.GetConversationIntimacy(3, 3), 0);  // past its row
  EXPECT_EQ(intimacy.GetConversationIntimacy(9, 1), 0);  // no row

  ConversationDiminishingTable rates;
  ConversationDiminishingLoader(TestSupport::MakeCsvTableLoader(folders.Folders()),
                                Engine::DI::NonOwning(&rates))
      .Load(Asset("/Rates.csv", "PetId,R0,R1,R2,R3,R4,R5\n4,100,80,60,40,20,10\n"));
  ASSERT_NE(rates.Get(4), nullptr);
  // The file holds percentages and the loader divides them by 100: R1 is 80, which becomes 0.8.
  EXPECT_FLOAT_EQ(rates.Get(4)->IntimacyRate[1], 0.8f);
  // These limits are not in the file. Five limits split the day's games into six ranges, one for
  // each of the six rates.
  EXPECT_EQ(rates.Get(4)->ConversationTimes, (std::vector<int>{10, 20, 30, 40, 50}));
  EXPECT_EQ(rates.Get(5), nullptr);
  ConversationDiminishingTable shortRows;
  // A row with one rate where six are needed makes the load throw instead of leaving the other
  // rates at some default.
  EXPECT_THROW(ConversationDiminishingLoader(TestSupport::MakeCsvTableLoader(folders.Folders()),
                                             Engine::DI::NonOwning(&shortRows))
                   .Load(Asset("/Short.csv", "PetId,R0\n4,100\n")),
               std::exception);
}

TEST_F(ConversationFiles, InnateProgressIsReadAgainOnEveryCallAndRepairedForTheAskingCat) {
  InnateConversationProgressLocalTxtReader reader(Loader(), Saver(), folders.Folders());
  reader.WriteDefaultData();
  EXPECT_EQ(TestFolders::Read(Innate()), kMark + R"({"Items":[]})" + "\n");
  // A cat without an entry reads as 0, and reading alone adds nothing to the file, as the next
  // check shows.
  EXPECT_EQ(reader.GetCurrentIndex(4), 0);
  EXPECT_EQ(TestFolders::Read(Innate()), kMark + R"({"Items":[]})" + "\n");
  // The first write for a cat adds its entry: cat 4 goes from the implied 0 to 1, while cat 7 gets
  // the given 2 directly.
  reader.WriteAdditionConversationIndex(4);
  reader.WriteConversationIndex(7, 2);
  EXPECT_EQ(
      TestFolders::Read(Innate()),
      kMark +
          R"({"Items":[{"PetId":4,"ConversationIndexProgress":1},{"PetId":7,"ConversationIndexProgress":2}]})" +
          "\n");
  reader.WriteDefaultData();  // exists: unchanged
  EXPECT_EQ(reader.GetCurrentIndex(7), 2);
  // The reader had answered 2 for cat 7 just before. With the file gone it answers 0, which shows
  // that it keeps no copy in memory.
  std::filesystem::remove(Innate());
  EXPECT_EQ(reader.GetCurrentIndex(7), 0);
  EXPECT_EQ(log.Count(LogLevelEnum::Error, "Cannot analyze InnateConversationProgress.txt file."), 1);
  // The repair writes an entry for the asking cat alone, so cat 4's earlier progress is not
  // restored.
  EXPECT_EQ(TestFolders::Read(Innate()),
            kMark + R"({"Items":[{"PetId":7,"ConversationIndexProgress":0}]})" + "\n");
}

TEST_F(ConversationFiles, LevelProgressStartsAtBandOneAndAddsACatOnItsFirstWrite) {
  LevelConversationProgressLocalTxtReader reader(Loader(), Saver(), folders.Folders());
  reader.WriteDefaultData();
  // Bands start at 1 and indexes at 0, because band 0 holds the innate lines. Asking for the data
  // does not write it to the file.
  auto fresh = reader.GetLevelIndexData(3);
  EXPECT_EQ(fresh.ConversationIntervalProgress, 1);
  EXPECT_EQ(fresh.ConversationIndexProgress, 0);
  EXPECT_EQ(TestFolders::Read(Level()), kMark + R"({"Items":[]})" + "\n");
  // Cat 3 starts from band 1 and index 0, so one step of each gives band 2 and index 1; moving to
  // the next band does not set the index back to 0.
  reader.WriteAddCurrentIndex(3);
  reader.WriteAddCurrentInterval(3);
  reader.WriteInterval(5, 3);
  reader.WriteCurrentIndex(5, 4);
  EXPECT_EQ(TestFolders::Read(Level()),
            kMark +
                R"({"Items":[{"PetId":3,"ConversationIntervalProgress":2,"ConversationIndexProgress":1},)"
                R"({"PetId":5,"ConversationIntervalProgress":3,"ConversationIndexProgress":4}]})" +
                "\n");
  // Text that does not parse logs an error and is replaced by a default entry for the asking cat;
  // cat 3's entry is lost with the old text.
  TestFolders::Write(Level(), "not json");
  EXPECT_EQ(reader.GetLevelIndexData(5).ConversationIntervalProgress, 1);
  EXPECT_EQ(log.Count(LogLevelEnum::Error, "Cannot analyze LevelConversationProgress.txt file."), 1);
  EXPECT_EQ(TestFolders::Read(Level()),
            kMark +
                R"({"Items":[{"PetId":5,"ConversationIntervalProgress":1,"ConversationIndexProgress":0}]})" +
                "\n");
}

TEST_F(ConversationFiles, TheInMemoryTwinsWriteNothing) {
  InnateConversationProgressTempReader innate;
  LevelConversationProgressTempReader level;
  innate.WriteDefaultData();
  level.WriteDefaultData();
  // Two steps from the implied 0 give 2, so the twin does keep its progress between calls although
  // no file is involved.
  innate.WriteAdditionConversationIndex(2);
  innate.WriteAdditionConversationIndex(2);
  EXPECT_EQ(innate.GetCurrentIndex(2), 2);
  EXPECT_EQ(level.GetLevelIndexData(2).ConversationIntervalProgress, 1);
  level.WriteAddCurrentInterval(2);
  EXPECT_EQ(level.GetLevelIndexData(2).ConversationIntervalProgress, 2);
  DiminishingIntimacyLocalTempReader count;
  count.WriteDefaultFile();
  count.AddInteractTimes();
  EXPECT_EQ(count.GetInteractTimes(), 1);
  // Even the account folder must not appear, which covers the files of all three twins at once.
  EXPECT_FALSE(std::filesystem::exists(folders.Data("/AccountData")));
}

TEST_F(ConversationFiles, TheDaysCountIsReadAtItsDefaultStepAndRewrittenWhole) {
  {
    // The reader's scope ends before the next one is made, so the count of 2 can reach the second
    // reader through the file alone.
    DiminishingIntimacyLocalTxtReader reader(Loader(), Saver(), folders.Folders());
    reader.WriteDefaultFile();
    EXPECT_EQ(TestFolders::Read(Count()), kMark + "0\n");
    reader.AddInteractTimes();
    reader.AddInteractTimes();
    EXPECT_EQ(TestFolders::Read(Count()), kMark + "2\n");
  }
  DiminishingIntimacyLocalTxtReader again(Loader(), Saver(), folders.Folders());
  EXPECT_EQ(again.GetInteractTimes(), 0);  // not read before its default step
  // The default step has two jobs: it writes 0 when there is no file, and it reads the count when
  // there is one. The existing 2 is kept here.
  again.WriteDefaultFile();
  EXPECT_EQ(again.GetInteractTimes(), 2);
  again.WriteNewDateData();
  EXPECT_EQ(TestFolders::Read(Count()), kMark + "0\n");
  // Text that is not a number counts as 0, logs one error and is rewritten as 0, so the next start
  // finds a readable file.
  TestFolders::Write(Count(), "abc");
  DiminishingIntimacyLocalTxtReader broken(Loader(), Saver(), folders.Folders());
  broken.WriteDefaultFile();
  EXPECT_EQ(broken.GetInteractTimes(), 0);
  EXPECT_EQ(log.Count(LogLevelEnum::Error, "Cannot analyze InteractConversationAmount.txt file."), 1);
  EXPECT_EQ(TestFolders::Read(Count()), kMark + "0\n");
}

}  // namespace

namespace {

TEST(ConversationIntimacy, TheDaysCountPicksTheRateAndTheResultIsTruncated) {
  TestSupport::CapturedLog log;
  auto tutorial = std::make_shared<GameLogic::TutorialSystem::SequenceConversationContent>();
  tutorial->IncreaseIntimacyAmount = 40;
  auto intimacy = std::make_shared<PetConversationIntimacySettingTable>(tutorial);
  // Five levels with the same base of 7, so a difference in the results at level 1 can come from
  // the rate alone.
  intimacy->Add({2, {7, 7, 7, 7, 7}});
  intimacy->Add({0, {9, 9}});
  auto rates = std::make_shared<ConversationDiminishingTable>();
  ConversationDiminishingDefine row;
  // The row's game limits are left at their default, whose first limit of 10 decides where the
  // results below change.
  row.PetId = 2;
  row.IntimacyRate = {1.0f, 0.5f, 0.6f, 0.4f, 0.2f, 0.1f};
  rates->Add(row);
  auto counter =
      std::make_shared<DiminishingIntimacyHolder>(std::make_shared<DiminishingIntimacyLocalTempReader>());
  ConversationIntimacyCalculator calculator(intimacy, rates, counter);
  std::vector<int> results;
  // Each call counts as one game of the day, so asking for the intimacy is not a plain read: it
  // moves the rate for the calls after it.
  for (int game = 0; game < 12; ++game) results.push_back(calculator.GetConversationIntimacy(2, 1));
  // Games 1 to 10 at the full rate, then 7 x 0.5 truncated.
  EXPECT_EQ(results, (std::vector<int>{7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 3, 3}));
  // Games 11 and 12 log this line: 7 x 0.5 is 3.5, cut down to 3.
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Info, "Intimacy : 7, rate : 0.5, result : 3"), 2);
  EXPECT_EQ(calculator.GetConversationIntimacy(2, 6), 0);  // past its row; the count still grows
  EXPECT_EQ(counter->GetInteractTimes(), 13);
  // The count stands at 13, and 37 more calls bring it to 50, the last limit. The next call
  // therefore uses the last rate, 0.7 cut down to 0.
  for (int game = 13; game < 50; ++game) calculator.GetConversationIntimacy(2, 1);
  EXPECT_EQ(calculator.GetConversationIntimacy(2, 1), 0);   // the 51st: 7 x 0.1
  // Cat 0 has no rate row, so its amount is paid unreduced even this late in the day, and one
  // error is logged.
  EXPECT_EQ(calculator.GetConversationIntimacy(0, 1), 40);  // the tutorial's, without a rate row
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, "No conversation diminishing row for pet 0"), 1);
  // A new day sets the count to 0, which brings back the first rate and the full 7.
  counter->WriteNewDateData();
  EXPECT_EQ(calculator.GetConversationIntimacy(2, 1), 7);
}

}  // namespace

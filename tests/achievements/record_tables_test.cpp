// The record tables on disk and in memory: the files a first start makes, what a save writes, the damaged
// files that are repaired, the older level-file form, and the in-memory twins that touch no file.
#include "support/record_tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "achievements/localdata/consumed_treasure_record.h"
#include "achievements/localdata/daily_level_cleared_record.h"
#include "achievements/localdata/lamp_records.h"
#include "achievements/records/record_tables_files_handler.h"
#include "engine/core/runtime.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "framework/localdata/replacement_batch.h"
#include "support/captured_log.h"
#include "support/csv_loaders.h"
#include "support/test_folders.h"

namespace {

namespace A = GameLogic::AchievementSystem;
using GameLogic::LittlePirrinGame::LampEnum;
using Ints = std::vector<int>;

// Columns run by lamp value, golden coin 0 to cherry 13. GetTotalCounts and GetLampScores return
// award-record order instead, with the cherry first, so an index into one can't be used for the
// other.
const std::string kLampTitle =
    "GoldenCoin,Bonus,Bell,Orange,Lemon,Apple,Watermelon,Star,Seven,SmallBar,BigBar,BlackOnceMore,"
    "RedOnceMore,Cherry";
// The UTF-8 byte order mark. The tables write it at the start of a file, and since the tests
// compare whole files byte by byte, it must be part of the expected text.
const std::string kMark = "\xEF\xBB\xBF";
const std::string kZeroLampFile = kMark + kLampTitle + "\n0,0,0,0,0,0,0,0,0,0,0,0,0,0\n";
const std::string kZeroLevelFile = kMark + "LevelIndex 0\n0\n";

// The tests pick files by index: 0 is today's counts, 1 the persistent counts, 2 the normal
// scores. Keep these places when adding a file.
const char* const kLampFiles[] = {"/AccountData/Achievement/DailyLampCountsRecordTable.csv",
                                  "/AccountData/Achievement/PersistentLampCountsRecordTable.csv",
                                  "/AccountData/Achievement/AwardScore/NormalAwardScore.csv",
                                  "/AccountData/Achievement/AwardScore/OnceMoreAwardScore.csv",
                                  "/AccountData/Achievement/AwardScore/AdditionalAwardScore.csv",
                                  "/AccountData/Achievement/DailyRecords/DailyNormalAwardScore.csv",
                                  "/AccountData/Achievement/DailyRecords/DailyOnceMoreAwardScore.csv",
                                  "/AccountData/Achievement/DailyRecords/DailyAdditionalAwardScore.csv"};
// Index 1, today's level file, is the one that the damage and one-line tests write.
const char* const kLevelFiles[] = {"/AccountData/Achievement/LevelCleared/LevelClearedCounts.csv",
                                   "/AccountData/Achievement/DailyRecords/DailyLevelClearedCounts.csv"};

// The ten tables with their file readers, each with its own chain, as the container makes them.
struct FileTables {
  // The runtime passed here holds the console on which a lamp reader names a file it has made; the
  // level readers below are given none.
  template <class Reader>
  std::shared_ptr<Reader> Lamp() {
    return std::make_shared<Reader>(csv, std::make_shared<GameFramework::LocalDataSaver>(),
                                    std::make_shared<GameFramework::LocalDataSaver>(), runtime);
  }
  template <class Reader>
  std::shared_ptr<Reader> Level() {
    return std::make_shared<Reader>(csv, std::make_shared<GameFramework::LocalDataSaver>(),
                                    std::make_shared<GameFramework::LocalDataSaver>());
  }
  std::shared_ptr<A::PersistentLampScoreLocalCSVHolder> Scores() {
    return std::make_shared<A::PersistentLampScoreLocalCSVHolder>(
        Lamp<A::PersistentLampScoreLocalCSVReader>());
  }
  std::shared_ptr<A::DailyLampScoreLocalCSVHolder> DailyScores() {
    return std::make_shared<A::DailyLampScoreLocalCSVHolder>(Lamp<A::DailyLampScoreLocalCSVReader>());
  }
  // A test that needs a file to exist already, damaged or not, must Write it before this call,
  // because the load reads the files it finds and makes the rest.
  void Start() {
    handler->SetUp();
    handler->SetTotalRowsOfData(1);
    handler->LoadAllFromFile();
  }
  std::string File(const std::string& relative) const { return dirs.Read(dirs.Data(relative)); }
  void Write(const std::string& relative, const std::string& bytes) const {
    dirs.Write(dirs.Data(relative), bytes);
  }

  // The order of the members matters: csv needs dirs, and the tables' initialisers call Lamp() and
  // Level(), which read csv and runtime. Members are destroyed in reverse, so dirs is still there
  // while the tables and their savers end.
  TestSupport::TestFolders dirs;
  std::shared_ptr<Engine::Runtime> runtime = std::make_shared<Engine::Runtime>();
  std::shared_ptr<GameFramework::CsvTableLoader> csv = TestSupport::MakeCsvTableLoader(dirs.Folders());
  std::shared_ptr<A::DailyLampCountLocalCSVHolder> dailyCounts =
      std::make_shared<A::DailyLampCountLocalCSVHolder>(Lamp<A::DailyLampCountRecordLocalCSVReader>());
  // The persistent counts hold today's table: an increase or a Save made on counts reaches
  // dailyCounts too, so the tests below don't save dailyCounts by itself.
  std::shared_ptr<A::PersistentLampCountLocalCSVHolder> counts =
      std::make_shared<A::PersistentLampCountLocalCSVHolder>(
          dailyCounts, Lamp<A::PersistentLampCountRecordLocalCSVReader>());
  std::shared_ptr<A::PersistentLampScoreLocalCSVHolder> normal = Scores();
  std::shared_ptr<A::DailyLampScoreLocalCSVHolder> dailyNormal = DailyScores();
  std::shared_ptr<A::DailyLevelClearedRecordLocalCSVHolder> dailyLevel =
      std::make_shared<A::DailyLevelClearedRecordLocalCSVHolder>(
          Level<A::DailyLevelClearedRecordLocalCSVReader>());
  std::shared_ptr<A::PersistentLevelClearedRecordLocalCSVHolder> level =
      std::make_shared<A::PersistentLevelClearedRecordLocalCSVHolder>(
          Level<A::PersistentLevelClearedRecordLocalCSVReader>());
  std::shared_ptr<A::DailyConsumeTreasureLocalCsvHolder> spent =
      std::make_shared<A::DailyConsumeTreasureLocalCsvHolder>(
          std::make_shared<A::DailyConsumedTreasureLocalCSVReader>(
              std::make_shared<GameFramework::LocalDataLoader>(dirs.Folders()),
              std::make_shared<GameFramework::LocalDataSaver>(),
              std::make_shared<GameFramework::LocalDataSaver>()));
  // The score tables made in the argument list have no member of their own; the tests see them
  // through their files.
  std::shared_ptr<A::RecordTablesFilesHandler> handler = std::make_shared<A::RecordTablesFilesHandler>(
      dirs.Folders(), dailyCounts, counts, normal, Scores(), Scores(), dailyNormal, DailyScores(),
      DailyScores(), level, dailyLevel, spent);
};

TEST(RecordTables, AFirstStartMakesTheTenFilesWithTitlesAndZerosAndNamesEachNewLampFile) {
  FileTables tables;
  tables.Start();
  for (const char* file : kLampFiles) EXPECT_EQ(tables.File(file), kZeroLampFile) << file;
  for (const char* file : kLevelFiles) EXPECT_EQ(tables.File(file), kZeroLevelFile) << file;
  std::vector<std::string> console;
  for (const auto& line : tables.runtime->GetConsole().Lines()) console.push_back(line.text);
  // One line for each lamp file; the two level files add none.
  ASSERT_EQ(console.size(), 8u);
  for (const char* file : kLampFiles)
    EXPECT_NE(std::find(console.begin(), console.end(), tables.dirs.Data(file)), console.end()) << file;
  // A second start finds the files: nothing is created or named again.
  FileTables again;
  // This rig has its own folders, and just one of the eight lamp files is put there beforehand, so
  // seven are made and named.
  again.dirs.Write(again.dirs.Data(kLampFiles[0]), kZeroLampFile);
  again.Start();
  EXPECT_EQ(again.runtime->GetConsole().Lines().size(), 7u);
}

TEST(RecordTables, SavesRewriteTheTitleAsReadAndEveryRowAndIncreasesReachTodaysCounts) {
  FileTables tables;
  // The title is text to keep, not a key: values are matched by column, so the last one, 14, is
  // the cherry's although the title names no lamp.
  tables.Write(kLampFiles[1], kMark + "not the lamp names\n1,2,3,4,5,6,7,8,9,10,11,12,13,14\n");
  tables.Start();
  // The persistent file goes to 14 + 5 = 19, while today's file, new at this start, gets the 5
  // alone.
  tables.counts->IncreaseCountsOfLamp(LampEnum::Cherry, 5);
  tables.counts->Save();
  EXPECT_EQ(tables.File(kLampFiles[1]), kMark + "not the lamp names\n1,2,3,4,5,6,7,8,9,10,11,12,13,19\n");
  EXPECT_EQ(tables.File(kLampFiles[0]), kMark + kLampTitle + "\n0,0,0,0,0,0,0,0,0,0,0,0,0,5\n");
  // Award-record order: cherry first, golden coin (value 0) at 12, bonus (value 1) at 13.
  EXPECT_EQ(tables.counts->GetTotalCounts(), (Ints{19, 6, 4, 5, 3, 7, 8, 9, 10, 11, 12, 13, 1, 2}));
  // A lamp named twice is summed twice: 19 + 19 + 2 = 40.
  EXPECT_EQ(tables.counts->GetLampsTotalCounts({LampEnum::Cherry, LampEnum::Cherry, LampEnum::Bonus}), 40);
  // A second load appends a row: the operations keep to the first, saves write both.
  tables.counts->Load();
  // Row 0 is the row held since Start, and the row just read from disk lies behind it. Clearing
  // zeroes row 0, so the file ends up with a row of zeros followed by the saved values with their
  // 19.
  tables.counts->ClearRecords();
  tables.counts->Save();
  EXPECT_EQ(tables.File(kLampFiles[1]), kMark +
                                            "not the lamp names\n0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"
                                            "1,2,3,4,5,6,7,8,9,10,11,12,13,19\n");
}

TEST(RecordTables, SavesInABatchAreOnDiskWhenItClosesAndAFailedOneIsLoggedAndMadeByTheNextSave) {
  FileTables tables;
  TestSupport::CapturedLog log;
  tables.Start();
  const std::string daily = tables.dirs.Data(kLampFiles[0]);
  // A folder of the same name makes the replacement fail whoever runs the test, even a user whom
  // file permissions wouldn't stop.
  std::filesystem::remove(daily);
  std::filesystem::create_directories(daily);  // a folder where the daily counts should be
  {
    // The closing brace is the point at which the saves made inside must be finished, so the files
    // are read after it. The failure of one replacement must not hold back the two others.
    GameFramework::ReplacementBatch saves;
    tables.counts->IncreaseCountsOfLamp(LampEnum::Cherry, 2);
    tables.counts->Save();
    tables.normal->IncreaseScoreOfLamp(LampEnum::Apple, 7);
    tables.normal->Save();
  }
  EXPECT_EQ(tables.File(kLampFiles[1]), kMark + kLampTitle + "\n0,0,0,0,0,0,0,0,0,0,0,0,0,2\n");
  EXPECT_EQ(tables.File(kLampFiles[2]), kMark + kLampTitle + "\n0,0,0,0,0,7,0,0,0,0,0,0,0,0\n");
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, "Can't replace " + daily + ": Is a directory"), 1);
  // The count stays in memory; once the folder is gone the next save writes it.
  EXPECT_EQ(tables.counts->GetTotalCounts()[0], 2);
  std::filesystem::remove(daily);
  // The table hasn't changed since the failed save, yet this Save has to write it: a failed save
  // must not count as done.
  tables.counts->Save();
  EXPECT_EQ(tables.File(kLampFiles[0]), kMark + kLampTitle + "\n0,0,0,0,0,0,0,0,0,0,0,0,0,2\n");
}

// A spin's saves left running, one of them failing (a folder where the daily counts go): the table's next
// load, its next save and the end of its saver each log the failure first, once.
TEST(RecordTables, ASpinsSavesLeftRunningEndBeforeTheTablesNextLoadOrSaveOrWithItsSaver) {
  struct Case {
    const char* name;
    // Takes the owning pointer by reference so that a case can destroy the whole rig with reset(),
    // which ends the savers.
    std::function<void(std::unique_ptr<FileTables>&)> touch;
    int ownFailures;  // lines of the same text the touch logs itself
  };
  const std::vector<Case> cases = {
      {"load", [](std::unique_ptr<FileTables>& tables) { tables->counts->Load(); }, 0},
      {"save", [](std::unique_ptr<FileTables>& tables) { tables->counts->Save(); }, 1},
      {"saver's end", [](std::unique_ptr<FileTables>& tables) { tables.reset(); }, 0},
  };
  for (const Case& c : cases) {
    // Declared before tables so that it outlives them and still catches what a saver logs while it
    // ends.
    TestSupport::CapturedLog log;
    auto tables = std::make_unique<FileTables>();
    tables->Start();
    // Kept outside the rig, like the failure text below, because in the last case the rig is gone
    // when the log is counted.
    const std::string daily = tables->dirs.Data(kLampFiles[0]);
    std::filesystem::remove(daily);
    std::filesystem::create_directories(daily);
    const std::string failure = "Can't replace " + daily + ": Is a directory";
    {
      // With this End the closing brace doesn't wait for the replacements. The failure is
      // therefore not in the log yet when the block is left, which the count of 0 below checks; it
      // appears once the touch has caught up with the running saves.
      GameFramework::ReplacementBatch saves(GameFramework::ReplacementBatch::End::LeavesReplacementsRunning);
      tables->counts->IncreaseCountsOfLamp(LampEnum::Cherry, 2);
      tables->counts->Save();
    }
    EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, failure), 0) << c.name;
    c.touch(tables);
    // In the save case 1 + 1 = 2: the old save's failure, then the new one's, since the folder is
    // still in the way. The other two cases log the old failure alone.
    EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, failure), 1 + c.ownFailures) << c.name;
    // tables is null after reset(). In the save case the file still shows 2, since a repeated save
    // writes the held count and doesn't add it again.
    if (tables) {
      EXPECT_EQ(tables->File(kLampFiles[1]), kMark + kLampTitle + "\n0,0,0,0,0,0,0,0,0,0,0,0,0,2\n")
          << c.name;
    }
  }
}

TEST(RecordTables, ScoresAndCountsHoldAtTheLargestInt) {
  FileTables tables;
  tables.Start();
  // Lists from the server come in award-record order, here cherry and apple first, and for the
  // scores below the golden coin at index 12. The apple would pass the largest int by 53 and the
  // golden coin by 43; both stop at it.
  tables.counts->SetLampCountsFromServer({2147483647, 2147483600, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  tables.counts->IncreaseCountsOfLamp(LampEnum::Cherry, 1);
  tables.counts->IncreaseCountsOfLamp(LampEnum::Apple, 100);
  EXPECT_EQ(tables.counts->GetTotalCounts()[0], 2147483647);
  EXPECT_EQ(tables.counts->GetTotalCounts()[1], 2147483647);
  tables.normal->SetScoresFromServer({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2147483640, 0});
  tables.normal->IncreaseScoreOfLamp(LampEnum::GoldenCoin, 50);
  EXPECT_EQ(tables.normal->GetLampScore(LampEnum::GoldenCoin), 2147483647);
}

TEST(RecordTables, ADamagedFileIsLoggedAndRewrittenWithItsDefault) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* failure;
  };
  // Each file breaks the reading at another point: no bytes, no data row, too few values, a value
  // that is no number, and 2147483648, one more than an int can hold. The last text is a piece of
  // what is logged for it.
  const Case cases[] = {
      {"empty", "", "has is empty"},
      {"title only", kMark + kLampTitle + "\n", "has no data row"},
      {"short row", kMark + kLampTitle + "\n1,2,3\n", "has 3 values, 14 expected"},
      {"not an integer", kMark + kLampTitle + "\n1,2,3,4,5,6,7,8,9,10,11,12,x,14\n", "FormatException"},
      {"too large", kMark + kLampTitle + "\n1,2,3,4,5,6,7,8,9,10,11,12,13,2147483648\n", "Int32"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestSupport::CapturedLog log;
    FileTables tables;
    tables.Write(kLampFiles[2], c.bytes);
    tables.Start();
    // The whole file goes back to zeros; the readable values of a bad row, such as the 1 to 12
    // before the x, aren't kept.
    EXPECT_EQ(tables.File(kLampFiles[2]), kZeroLampFile);
    EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, "Cannot analyze NormalAwardScore.csv file."), 1);
    EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, c.failure), 1);
    // The table must be usable straight after the repair: 0 + 3 = 3 shows that it has its row of
    // zeros in memory as well.
    tables.normal->IncreaseScoreOfLamp(LampEnum::Star, 3);
    EXPECT_EQ(tables.normal->GetLampScore(LampEnum::Star), 3);
  }
  // A damaged level file likewise.
  TestSupport::CapturedLog log;
  FileTables tables;
  tables.Write(kLevelFiles[1], kMark + "LevelIndex 0\nmany\n");
  tables.Start();
  EXPECT_EQ(tables.File(kLevelFiles[1]), kZeroLevelFile);
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, "Cannot analyze DailyLevelClearedCounts.csv file."), 1);
}

TEST(RecordTables, TheOneLineLevelFileKeepsItsCountAndIsWrittenTitledFromTheNextSave) {
  FileTables tables;
  TestSupport::CapturedLog log;
  // No title, just the count for level 0. This is a valid form and not a damaged file, so Start
  // reads the 4 and leaves the bytes alone.
  tables.Write(kLevelFiles[1], kMark + "4\n");
  tables.Start();
  EXPECT_EQ(tables.dailyLevel->GetClearCount(0), 4);
  EXPECT_EQ(tables.File(kLevelFiles[1]), kMark + "4\n");
  tables.dailyLevel->IncreaseClearedCountOfLevel(0, 1);
  tables.dailyLevel->IncreaseClearedCountOfLevel(0, -3);  // changes nothing
  tables.dailyLevel->Save();
  // The save is what brings the title in, with 4 + 1 = 5 under it.
  EXPECT_EQ(tables.File(kLevelFiles[1]), kMark + "LevelIndex 0\n5\n");
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, "Cannot analyze"), 0);
}

TEST(RecordTables, InMemoryTablesTouchNoFileAndStartWithOneRowOfZeros) {
  TestSupport::TestFolders dirs;
  TestSupport::InMemoryRecordTables tables;
  EXPECT_EQ(tables.persistentCounts->GetTotalCounts(), Ints(14, 0));
  // The in-memory persistent table passes its increases on to today's table just as the one on
  // disk does.
  tables.persistentCounts->IncreaseCountsOfLamp(LampEnum::Seven, 2);
  tables.persistentCounts->Save();
  EXPECT_EQ(tables.dailyCounts->GetLampsTotalCounts({LampEnum::Seven}), 2);
  tables.normalScores->IncreaseScoreOfLamp(LampEnum::Seven, 9);
  // Index 7 is the seven's place in award-record order; in the files its column is 8, counted from
  // 0.
  EXPECT_EQ(tables.normalScores->GetLampScores()[7], 9);
  // An in-memory score table is zeroed by being given a path.
  tables.normalScores->SetFilePath(dirs.Data("/AccountData/Achievement/AwardScore/NormalAwardScore.csv"));
  EXPECT_EQ(tables.normalScores->GetLampScores(), Ints(14, 0));
  // The path given above lies in this folder, so a table that wrote to it would have made
  // AccountData.
  EXPECT_FALSE(std::filesystem::exists(dirs.Data("/AccountData")));
}

}  // namespace

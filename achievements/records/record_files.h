#pragma once
// The file side of the record tables: writing a new file, reading one (repairing a damaged one), and
// rewriting it from its table. Every file reader makes its own chain of these, so no two readers share a
// table, a path or a writer; only the scene's CsvTableLoader is shared, and each load takes its rows at once.
#include <memory>
#include <string>

#include "achievements/records/record_tables.h"

namespace Engine {
class Runtime;
}

namespace GameFramework {
class CsvTableLoader;
class LocalDataSaver;
}  // namespace GameFramework

namespace GameLogic::AchievementSystem {

// Writes a new record file: the title, then totalRows_ rows of recordCounts_ zeros.
class RecordFileInitializer {
 public:
  explicit RecordFileInitializer(std::shared_ptr<GameFramework::LocalDataSaver> localDataSaver)
      : localDataSaver_(std::move(localDataSaver)) {}
  void SetTotalRows(int rows) { totalRows_ = rows; }
  void SetRecordTitle(std::string title) { recordTitle_ = std::move(title); }
  void SetRecordCounts(int counts) { recordCounts_ = counts; }
  int GetTotalRows() const { return totalRows_; }
  // Points the writer at the path (making its folder) and replaces the file with the default content.
  void CreateInitialFile(const std::string& path);

 private:
  int totalRows_ = 1;
  std::string recordTitle_;
  int recordCounts_ = 0;
  std::shared_ptr<GameFramework::LocalDataSaver> localDataSaver_;
};

// New lamp files: the lamp title and 14 zeros a row.
class LampRecordFileInitializer {
 public:
  explicit LampRecordFileInitializer(std::shared_ptr<RecordFileInitializer> recordFileInitializer)
      : recordFileInitializer_(std::move(recordFileInitializer)) {}
  void SetTotalRows(int rows) { recordFileInitializer_->SetTotalRows(rows); }
  int GetTotalRows() const { return recordFileInitializer_->GetTotalRows(); }
  void CreateInitialFile(const std::string& path);

 private:
  std::shared_ptr<RecordFileInitializer> recordFileInitializer_;
};

// New level files: "LevelIndex k" per level column and totalLevelCounts_ zeros a row.
class LevelClearedRecordFileInitializer {
 public:
  explicit LevelClearedRecordFileInitializer(std::shared_ptr<RecordFileInitializer> recordFileInitializer)
      : recordFileInitializer_(std::move(recordFileInitializer)) {}
  void SetTotalRows(int rows) { recordFileInitializer_->SetTotalRows(rows); }
  void SetTotalLevelCounts(int levels) { totalLevelCounts_ = levels; }
  int GetTotalLevelCounts() const { return totalLevelCounts_; }
  int GetTotalRows() const { return recordFileInitializer_->GetTotalRows(); }
  void CreateInitialFile(const std::string& path);

 private:
  std::shared_ptr<RecordFileInitializer> recordFileInitializer_;
  int totalLevelCounts_ = 1;
};

// Reads a record file into its one table, which every load fills further (never cleared): the first
// line becomes the title, each later line one row.
template <class Table>
class RecordTableCSVLoader {
 public:
  explicit RecordTableCSVLoader(std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader);
  // A file that is empty, has no data row, a row shorter than `columns` or a cell that is no integer
  // raises FormatException (or the CSV loader's error) and leaves the table as it was. With
  // `untitledDataRow`, a first line of integers is a data row and the title the default one.
  std::shared_ptr<Table> Load(const std::string& path, int columns, bool untitledDataRow = false);
  // What a new file holds, straight into the table: the title and `rows` rows of `columns` zeros. For a
  // default that could not be written (a read-only folder, a full disk): the game goes on with it.
  std::shared_ptr<Table> LoadZeros(const std::string& title, int columns, int rows);
  const std::shared_ptr<Table>& GetTable() const { return table_; }

 private:
  std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader_;
  std::shared_ptr<Table> table_;
};
using LampCountRecordTableCSVLoader = RecordTableCSVLoader<LampCountRecordTable>;
using LampScoreRecordTableCSVLoader = RecordTableCSVLoader<LampScoreRecordTable>;
using LevelClearedRecordTableCSVLoader = RecordTableCSVLoader<LevelClearedRecordTable>;

// Logs "Cannot analyze <file name> file." and the failure's full text at Error.
void LogCannotAnalyzeRecordTable(const std::string& path, const std::exception& failure);

// A lamp table's create-if-missing, then load; a damaged file is logged and rewritten with the default.
template <class Table>
class LampRecordTableLoadingHandler {
 public:
  LampRecordTableLoadingHandler(std::shared_ptr<LampRecordFileInitializer> lampRecordFileInitializer,
                                std::shared_ptr<RecordTableCSVLoader<Table>> loader,
                                std::shared_ptr<Engine::Runtime> runtime)
      : lampRecordFileInitializer_(std::move(lampRecordFileInitializer)),
        loader_(std::move(loader)),
        runtime_(std::move(runtime)) {}
  void SetTotalRowsOfData(int rows) { lampRecordFileInitializer_->SetTotalRows(rows); }
  // A missing file is created (its path written to the engine's console) before it is read.
  std::shared_ptr<Table> Load(const std::string& path);
  const std::shared_ptr<Table>& GetTable() const { return loader_->GetTable(); }

 private:
  std::shared_ptr<LampRecordFileInitializer> lampRecordFileInitializer_;
  std::shared_ptr<RecordTableCSVLoader<Table>> loader_;
  std::shared_ptr<Engine::Runtime> runtime_;
};
using LampCountRecordTableLoadingHandler = LampRecordTableLoadingHandler<LampCountRecordTable>;
using LampScoreRecordTableLoadingHandler = LampRecordTableLoadingHandler<LampScoreRecordTable>;

// Rewrites a record file whole from a table: the title, then one line per row.
class RecordTableSaver {
 public:
  explicit RecordTableSaver(std::shared_ptr<GameFramework::LocalDataSaver> localDataSaver)
      : localDataSaver_(std::move(localDataSaver)) {}
  // Waits for a replacement of its file still running.
  ~RecordTableSaver();
  RecordTableSaver(const RecordTableSaver&) = delete;
  RecordTableSaver& operator=(const RecordTableSaver&) = delete;
  // Keeps the path; its folder is made at once.
  void SetFilePath(const std::string& path);
  // Replaces the file in one step (a whole new file renamed over it), so a save cut short leaves the last
  // saved content. Not forced to disk: a spin saves four tables. Inside a ReplacementBatch the
  // replacement is made beside the batch's others on a writer thread; outside one, once a replacement of
  // the file still running has ended.
  void Save(std::shared_ptr<BaseRecordTable> table);

 private:
  void ReplaceFile_(const std::string& text) const;

  std::shared_ptr<GameFramework::LocalDataSaver> localDataSaver_;
  std::shared_ptr<BaseRecordTable> table_;
};

}  // namespace GameLogic::AchievementSystem

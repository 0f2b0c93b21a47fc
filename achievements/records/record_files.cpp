/*
 * Creates, reads and rewrites CSV record files made of a title line and rows of integers. Loading
 * a lamp table waits for a pending replacement, creates a missing file and parses it; if that
 * fails, it writes the default, parses again and at last falls back to zeros in memory. Parsing
 * finishes every row before it touches the loader's table, which is what allows a second attempt
 * on the same loader. Saving builds the whole text from a table, then hands it to the current
 * batch or replaces the file directly. A saver needs its path set before the first save.
 */
#include "achievements/records/record_files.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/core/runtime.h"
#include "framework/exceptions.h"
#include "framework/files/csv_table_loader.h"
#include "framework/files/int_parser.h"
#include "framework/files/text_split.h"
#include "framework/localdata/file_replacement.h"
#include "framework/localdata/local_data_saver.h"
#include "framework/localdata/replacement_batch.h"
#include "framework/logging/game_logger.h"

namespace GameLogic::AchievementSystem {

namespace {

// ZeroRow(3) gives "0,0,0"; a count of 0 gives an empty string.
std::string ZeroRow(int counts) {
  std::string row;
  for (int i = 0; i < counts; ++i) row += i == 0 ? "0" : ",0";
  return row;
}

std::string FileNameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// The integers of one line; FormatException for a short row or a cell that is no integer.
std::vector<int> ParseRow(const std::string& line, int columns, const std::string& path, int lineIndex) {
  std::vector<std::string> cells = GameFramework::SplitAt(line, ',');
  // Only short rows are refused. Cells beyond `columns` are parsed and returned as well, so a
  // longer row keeps its extra values and they too must be integers.
  if (static_cast<int>(cells.size()) < columns) {
    throw GameFramework::FormatException(fmt::format("line {} of {} has {} values, {} expected",
                                                     lineIndex + 1, FileNameOf(path), cells.size(), columns));
  }
  std::vector<int> values;
  values.reserve(cells.size());
  for (const std::string& cell : cells) values.push_back(GameFramework::ParseIntCell(cell));
  return values;
}

// Tells a data row from a title by trying to parse it. A row of integers that is too short also
// gives false and is then taken for a title.
bool IsIntegerRow(const std::string& line, int columns, const std::string& path) {
  try {
    ParseRow(line, columns, path, 0);
    return true;
  } catch (const GameFramework::FormatException&) {
    return false;
  }
}

}  // namespace

void RecordFileInitializer::CreateInitialFile(const std::string& path) {
  std::string text = recordTitle_;
  const std::string row = ZeroRow(recordCounts_);
  // The line break goes before each row, so two rows of three zeros give the title, "\n0,0,0" and
  // "\n0,0,0", with no break added at the end.
  for (int i = 0; i < totalRows_; ++i) text += "\n" + row;
  // The path must be set before the write, as the text is passed without one.
  localDataSaver_->SetFilePath(path);
  localDataSaver_->WriteRecordLine(text);
}

void LampRecordFileInitializer::CreateInitialFile(const std::string& path) {
  // Count and title are set again on each call, because the inner initializer is a general one
  // that holds whatever it was last given. The number of rows is left as set through SetTotalRows.
  recordFileInitializer_->SetRecordCounts(LittlePirrinGame::kLampEnumCount);
  recordFileInitializer_->SetRecordTitle(kLampRecordTitle);
  recordFileInitializer_->CreateInitialFile(path);
}

void LevelClearedRecordFileInitializer::CreateInitialFile(const std::string& path) {
  recordFileInitializer_->SetRecordCounts(totalLevelCounts_);
  recordFileInitializer_->SetRecordTitle(LevelRecordTitle(totalLevelCounts_));
  recordFileInitializer_->CreateInitialFile(path);
}

template <class Table>
RecordTableCSVLoader<Table>::RecordTableCSVLoader(
    std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader)
    : csvTableLoader_(std::move(csvTableLoader)), table_(std::make_shared<Table>()) {}

template <class Table>
std::shared_ptr<Table> RecordTableCSVLoader<Table>::Load(const std::string& path, int columns,
                                                         bool untitledDataRow) {
  // The rows are copied out as integers before this returns, since the CSV loader is shared with
  // other readers.
  std::shared_ptr<GameFramework::CsvTable> lines = csvTableLoader_->Load(path, 0);
  const int count = lines->GetTotalCounts();
  // An older form of the level files holds the data row alone.
  const bool titled = !(untitledDataRow && count > 0 && IsIntegerRow(lines->GetRowData(0), columns, path));
  const int first = titled ? 1 : 0;
  // With a title, one line is not enough: count 1 with first 1 throws, as does an empty file with
  // count 0. An untitled file passes with its single line.
  if (count <= first) throw GameFramework::FormatException(FileNameOf(path) + " has no data row");
  // Rows are gathered here first, so that a bad cell in the last row throws before the table has
  // received a title or any row.
  std::vector<typename Table::RowType> rows;
  for (int i = first; i < count; ++i) {
    typename Table::RowType row;
    const std::vector<int> values = ParseRow(lines->GetRowData(i), columns, path, i);
    // The position in the line becomes the record's index, so column order is what links a value
    // to its lamp or level.
    for (std::size_t k = 0; k < values.size(); ++k)
      row.records_.push_back(Table::RowType::Make(static_cast<int>(k), values[k]));
    rows.push_back(std::move(row));
  }
  table_->AddTitle(titled ? lines->GetRowData(0) : LevelRecordTitle(columns));
  for (auto& row : rows) table_->Add(std::move(row));
  return table_;
}

template <class Table>
std::shared_ptr<Table> RecordTableCSVLoader<Table>::LoadZeros(const std::string& title, int columns,
                                                              int rows) {
  // Adds to the same table that Load fills. It must follow failed loads only, or its zero rows
  // would stand behind rows already read.
  table_->AddTitle(title);
  for (int i = 0; i < rows; ++i) {
    typename Table::RowType row;
    for (int k = 0; k < columns; ++k) row.records_.push_back(Table::RowType::Make(k, 0));
    table_->Add(std::move(row));
  }
  return table_;
}

// The template bodies are in this source file, so other sources can link only against the tables
// instantiated here; a new table type needs its own line.
template class RecordTableCSVLoader<LampCountRecordTable>;
template class RecordTableCSVLoader<LampScoreRecordTable>;
template class RecordTableCSVLoader<LevelClearedRecordTable>;

void LogCannotAnalyzeRecordTable(const std::string& path, const std::exception& failure) {
  Logging::GameLogger::Log(Logging::LogLevelEnum::Error, "Cannot analyze " + FileNameOf(path) + " file.");
  Logging::GameLogger::Log(Logging::LogLevelEnum::Error, GameFramework::ExceptionFullText(failure));
}

template <class Table>
std::shared_ptr<Table> LampRecordTableLoadingHandler<Table>::Load(const std::string& path) {
  // Must come before the existence check and the read, or both could see the file in the middle of
  // a replacement.
  GameFramework::AwaitReplacementsOf(path);
  std::error_code error;
  // The error_code overload reports a failed check as false instead of throwing, so the path is
  // then treated as missing.
  if (!std::filesystem::exists(path, error)) {
    runtime_->GetConsole().Log(path);
    lampRecordFileInitializer_->CreateInitialFile(path);
  }
  try {
    return loader_->Load(path, LittlePirrinGame::kLampEnumCount);
  } catch (const std::exception& failure) {
    LogCannotAnalyzeRecordTable(path, failure);
  }
  // The unreadable content is given up here for the default. The failed load left the table
  // untouched, so the second one does not double any rows.
  lampRecordFileInitializer_->CreateInitialFile(path);
  try {
    return loader_->Load(path, LittlePirrinGame::kLampEnumCount);
  } catch (const std::exception& failure) {
    LogCannotAnalyzeRecordTable(path, failure);
  }
  // Uses the same title, columns and row count as the file initializer, so callers get the shape a
  // new file would have had.
  return loader_->LoadZeros(kLampRecordTitle, LittlePirrinGame::kLampEnumCount,
                            lampRecordFileInitializer_->GetTotalRows());
}

template class LampRecordTableLoadingHandler<LampCountRecordTable>;
template class LampRecordTableLoadingHandler<LampScoreRecordTable>;

RecordTableSaver::~RecordTableSaver() {
  // A replacement of the file still running ends with its saver.
  if (localDataSaver_ && !localDataSaver_->FilePath().empty())
    GameFramework::AwaitReplacementsOf(localDataSaver_->FilePath());
}

void RecordTableSaver::SetFilePath(const std::string& path) { localDataSaver_->SetFilePath(path); }

void RecordTableSaver::Save(std::shared_ptr<BaseRecordTable> table) {
  table_ = std::move(table);
  // Title "A,B" and one row of 1 and 2 become "A,B\n1,2"; ReplaceFile_ adds the final line break.
  // A table without rows gives the title alone.
  std::string text = table_->GetTitle();
  for (int row = 0; row < table_->GetCountsOfRow(); ++row) {
    text += '\n';
    bool first = true;
    for (const std::string& value : table_->GetRecordStrings(row)) {
      if (!first) text += ',';
      text += value;
      first = false;
    }
  }
  ReplaceFile_(text);
}

void RecordTableSaver::ReplaceFile_(const std::string& text) const {
  const std::string& path = localDataSaver_->FilePath();
  // Thrown before anything is written or queued, when Save is called without a path.
  if (path.empty()) throw GameFramework::IOException("filePath is null");
  std::string bytes;
  // The 4 extra bytes are the 3 of the UTF-8 byte order mark and the closing line break.
  bytes.reserve(text.size() + 4);
  bytes += "\xEF\xBB\xBF";
  bytes += text;
  bytes += '\n';
  if (GameFramework::ReplacementBatch* batch = GameFramework::ReplacementBatch::Current()) {
    // The batch takes over the bytes and does the replacement itself, so a return from here does
    // not mean that the file has changed yet.
    batch->Add(path, std::move(bytes));
    return;
  }
  // Two replacements of one file must not overlap, or the older content could land last.
  GameFramework::AwaitReplacementsOf(path);
  // The table stays in memory as the game knows it; the next save tries again.
  const std::string failure = GameFramework::ReplaceFileWhole(path, bytes);
  // A failed write is logged and not thrown, so the caller of Save is not told about it.
  if (!failure.empty()) Logging::GameLogger::Log(Logging::LogLevelEnum::Error, failure);
}

}  // namespace GameLogic::AchievementSystem

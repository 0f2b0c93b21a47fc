/*
 * Loads the level-cleared table from its file and falls back step by step, so that play can go on
 * without a readable one. Load creates a missing file, reads it, writes a default file over one
 * that cannot be read, reads again, and in the end fills the table with zeros in memory. The path
 * must be set before loading or saving. The in-memory readers add a row with a single zero record
 * instead.
 */
#include "achievements/localdata/level_cleared_records.h"

#include <filesystem>

#include "engine/container/factory.h"
#include "framework/files/csv_table_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "framework/localdata/replacement_batch.h"

namespace GameLogic::AchievementSystem {

template <class IReader>
LevelClearedRecordLocalCSVReaderBase<IReader>::LevelClearedRecordLocalCSVReaderBase(
    std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader,
    std::shared_ptr<GameFramework::LocalDataSaver> initializerWriter,
    std::shared_ptr<GameFramework::LocalDataSaver> saverWriter)
    : LevelClearedRecordValues<IReader>(nullptr),
      recordTableSaver_(std::make_shared<RecordTableSaver>(std::move(saverWriter))),
      levelClearedRecordTableCsvLoader_(
          std::make_shared<LevelClearedRecordTableCSVLoader>(std::move(csvTableLoader))),
      levelClearedRecordFileInitializer_(std::make_shared<LevelClearedRecordFileInitializer>(
          std::make_shared<RecordFileInitializer>(std::move(initializerWriter)))) {
  // Replaces the null given to the base above, so the value operations and the loader work on one
  // table.
  this->table_ = levelClearedRecordTableCsvLoader_->GetTable();
}

template <class IReader>
void LevelClearedRecordLocalCSVReaderBase<IReader>::SetFilePath(const std::string& path) {
  filePath_ = path;
  recordTableSaver_->SetFilePath(path);
}

template <class IReader>
void LevelClearedRecordLocalCSVReaderBase<IReader>::Load() {
  // Comes before the existence check, since a file still being replaced could look absent or be
  // read in its old state.
  GameFramework::AwaitReplacementsOf(filePath_);
  std::error_code error;
  // With the error_code overload a failed check gives false instead of throwing, so it is handled
  // like a missing file.
  if (!std::filesystem::exists(filePath_, error))
    levelClearedRecordFileInitializer_->CreateInitialFile(filePath_);
  const int levels = levelClearedRecordFileInitializer_->GetTotalLevelCounts();
  try {
    levelClearedRecordTableCsvLoader_->Load(filePath_, levels, true);
    return;
  } catch (const std::exception& failure) {
    LogCannotAnalyzeRecordTable(filePath_, failure);
  }
  // Overwrites the unreadable file, so what it held is gone; the second read then sees default
  // content.
  levelClearedRecordFileInitializer_->CreateInitialFile(filePath_);
  try {
    levelClearedRecordTableCsvLoader_->Load(filePath_, levels, true);
    return;
  } catch (const std::exception& failure) {
    // The default could not be written either: the game goes on with it in memory.
    LogCannotAnalyzeRecordTable(filePath_, failure);
  }
  levelClearedRecordTableCsvLoader_->LoadZeros(LevelRecordTitle(levels), levels,
                                               levelClearedRecordFileInitializer_->GetTotalRows());
}

template <class IReader>
void LevelClearedRecordLocalTempReaderBase<IReader>::Load() {
  LevelClearedRecords row;
  row.records_.push_back(LevelClearedRecords::Make(0, 0));
  this->table_->Add(std::move(row));
}

template class LevelClearedRecordLocalCSVReaderBase<IPersistentLevelClearedRecordLocalCSVReader>;
template class LevelClearedRecordLocalCSVReaderBase<IDailyLevelClearedRecordLocalCSVReader>;
template class LevelClearedRecordLocalTempReaderBase<IPersistentLevelClearedRecordLocalCSVReader>;
template class LevelClearedRecordLocalTempReaderBase<IDailyLevelClearedRecordLocalCSVReader>;

ENGINE_DI_FACTORY(PersistentLevelClearedRecordLocalCSVReader)
ENGINE_DI_FACTORY(DailyLevelClearedRecordLocalCSVReader)
ENGINE_DI_FACTORY(PersistentLevelClearedRecordLocalTempReader)
ENGINE_DI_FACTORY(DailyLevelClearedRecordLocalTempReader)
ENGINE_DI_FACTORY(PersistentLevelClearedRecordLocalCSVHolder)

}  // namespace GameLogic::AchievementSystem

#pragma once
// The level-cleared record tables (level columns; the game uses one row and level 0): their reader
// interfaces, file readers, in-memory twins and the all-time holder. Today's holder is in
// daily_level_cleared_record.h.
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "achievements/records/record_files.h"
#include "achievements/records/record_tables.h"
#include "engine/container/deps.h"

namespace GameLogic::AchievementSystem {

class ILevelClearedRecordLocalCSVReader {
 public:
  virtual ~ILevelClearedRecordLocalCSVReader() = default;
  // Keeps the file's path (the file reader makes its folder at once).
  virtual void SetFilePath(const std::string& path) = 0;
  // Data rows and level columns a new file gets.
  virtual void SetTotalRows(int rows) = 0;
  virtual void SetTotalLevelCounts(int levels) = 0;
  // Every count of every row becomes 0 (written by the next Save).
  virtual void InitializeTable() = 0;
  // Creates a missing file, then reads it into the table (a further row per load).
  virtual void Load() = 0;
  virtual void Save() = 0;
  // The level's count; 0 when row 0 has no such level.
  virtual int GetClearCount(int index) = 0;
  // Adds to the level's count, held at 2147483647; an amount of exactly 2147483647 is ignored.
  virtual void IncreaseClearedCountOfLevel(int index, int amount) = 0;
  virtual void SetClearCountsOfLevel(int index, int amount) = 0;
};
class IPersistentLevelClearedRecordLocalCSVReader : public ILevelClearedRecordLocalCSVReader {};
class IDailyLevelClearedRecordLocalCSVReader : public ILevelClearedRecordLocalCSVReader {};

template <class IReader>
class LevelClearedRecordValues : public IReader {
 public:
  void InitializeTable() override { table_->Init(); }
  int GetClearCount(int index) override { return table_->ValueOrZero(index); }
  void IncreaseClearedCountOfLevel(int index, int amount) override {
    if (amount == std::numeric_limits<int>::max()) return;
    int& counts = table_->ValueOf(index);
    counts = SaturatingAdd(counts, amount);
  }
  void SetClearCountsOfLevel(int index, int amount) override { table_->ValueOf(index) = amount; }
  const std::shared_ptr<LevelClearedRecordTable>& GetTable() const { return table_; }

 protected:
  explicit LevelClearedRecordValues(std::shared_ptr<LevelClearedRecordTable> table)
      : table_(std::move(table)) {}
  std::shared_ptr<LevelClearedRecordTable> table_;
};

// A level file reader: its own saver, loader and file initializer; its table is its loader's. It also
// reads the older form of these files, a line of counts without the title, and writes the titled form.
template <class IReader>
class LevelClearedRecordLocalCSVReaderBase : public LevelClearedRecordValues<IReader> {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CsvTableLoader, GameFramework::LocalDataSaver,
                                  GameFramework::LocalDataSaver>;
  LevelClearedRecordLocalCSVReaderBase(std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader,
                                       std::shared_ptr<GameFramework::LocalDataSaver> initializerWriter,
                                       std::shared_ptr<GameFramework::LocalDataSaver> saverWriter);
  void SetFilePath(const std::string& path) override;
  void SetTotalRows(int rows) override { levelClearedRecordFileInitializer_->SetTotalRows(rows); }
  void SetTotalLevelCounts(int levels) override {
    levelClearedRecordFileInitializer_->SetTotalLevelCounts(levels);
  }
  // A damaged file is logged and rewritten with the default content.
  void Load() override;
  void Save() override { recordTableSaver_->Save(this->table_); }
  const std::string& FilePath() const { return filePath_; }

 private:
  std::shared_ptr<RecordTableSaver> recordTableSaver_;
  std::shared_ptr<LevelClearedRecordTableCSVLoader> levelClearedRecordTableCsvLoader_;
  std::shared_ptr<LevelClearedRecordFileInitializer> levelClearedRecordFileInitializer_;
  std::string filePath_;
};

// In memory only: each Load appends a row of one level with count 0.
template <class IReader>
class LevelClearedRecordLocalTempReaderBase : public LevelClearedRecordValues<IReader> {
 public:
  LevelClearedRecordLocalTempReaderBase()
      : LevelClearedRecordValues<IReader>(std::make_shared<LevelClearedRecordTable>()) {}
  void SetFilePath(const std::string&) override {}
  void SetTotalRows(int) override {}
  void SetTotalLevelCounts(int) override {}
  void Load() override;
  void Save() override {}
};

#define CATGAME_LEVEL_READER_(Name, Base, Interface) \
  class Name : public Base<Interface> {              \
   public:                                           \
    using Base<Interface>::Base;                     \
  };                                                 \
  ENGINE_DI_FACTORY_DECL(Name)

CATGAME_LEVEL_READER_(PersistentLevelClearedRecordLocalCSVReader, LevelClearedRecordLocalCSVReaderBase,
                      IPersistentLevelClearedRecordLocalCSVReader)
CATGAME_LEVEL_READER_(DailyLevelClearedRecordLocalCSVReader, LevelClearedRecordLocalCSVReaderBase,
                      IDailyLevelClearedRecordLocalCSVReader)
CATGAME_LEVEL_READER_(PersistentLevelClearedRecordLocalTempReader, LevelClearedRecordLocalTempReaderBase,
                      IPersistentLevelClearedRecordLocalCSVReader)
CATGAME_LEVEL_READER_(DailyLevelClearedRecordLocalTempReader, LevelClearedRecordLocalTempReaderBase,
                      IDailyLevelClearedRecordLocalCSVReader)
#undef CATGAME_LEVEL_READER_

// The all-time interaction count of the player's cats (level 0), as last read from the server.
class IPersistentLevelClearedRecordLocalCSVHolder {
 public:
  virtual ~IPersistentLevelClearedRecordLocalCSVHolder() = default;
  virtual void SetReader(std::shared_ptr<IPersistentLevelClearedRecordLocalCSVReader> reader) = 0;
  virtual void SetFilePath(const std::string& path) = 0;
  virtual void SetTotalRows(int rows) = 0;
  virtual void SetTotalLevelCounts(int levels) = 0;
  virtual void Load() = 0;
  virtual void Save() = 0;
  virtual int GetClearCount(int index) = 0;
  virtual void SetClearCountsOfLevel(int index, int amount) = 0;
};

class PersistentLevelClearedRecordLocalCSVHolder : public IPersistentLevelClearedRecordLocalCSVHolder {
 public:
  using Inject = Engine::DI::Deps<IPersistentLevelClearedRecordLocalCSVReader>;
  explicit PersistentLevelClearedRecordLocalCSVHolder(
      std::shared_ptr<IPersistentLevelClearedRecordLocalCSVReader> reader)
      : persistentLevelClearedRecordLocalCsvReader_(std::move(reader)) {}
  void SetReader(std::shared_ptr<IPersistentLevelClearedRecordLocalCSVReader> reader) override {
    persistentLevelClearedRecordLocalCsvReader_ = std::move(reader);
  }
  void SetFilePath(const std::string& path) override {
    persistentLevelClearedRecordLocalCsvReader_->SetFilePath(path);
  }
  void SetTotalRows(int rows) override { persistentLevelClearedRecordLocalCsvReader_->SetTotalRows(rows); }
  void SetTotalLevelCounts(int levels) override {
    persistentLevelClearedRecordLocalCsvReader_->SetTotalLevelCounts(levels);
  }
  void Load() override { persistentLevelClearedRecordLocalCsvReader_->Load(); }
  void Save() override { persistentLevelClearedRecordLocalCsvReader_->Save(); }
  int GetClearCount(int index) override {
    return persistentLevelClearedRecordLocalCsvReader_->GetClearCount(index);
  }
  void SetClearCountsOfLevel(int index, int amount) override {
    persistentLevelClearedRecordLocalCsvReader_->SetClearCountsOfLevel(index, amount);
  }
  const std::shared_ptr<IPersistentLevelClearedRecordLocalCSVReader>& Reader() const {
    return persistentLevelClearedRecordLocalCsvReader_;
  }

 private:
  std::shared_ptr<IPersistentLevelClearedRecordLocalCSVReader> persistentLevelClearedRecordLocalCsvReader_;
};
ENGINE_DI_FACTORY_DECL(PersistentLevelClearedRecordLocalCSVHolder)

}  // namespace GameLogic::AchievementSystem

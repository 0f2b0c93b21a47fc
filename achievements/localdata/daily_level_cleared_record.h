/*
 * Puts an exchangeable reader behind a fixed holder. The holder keeps no counts itself: settings,
 * loading, saving and queries go to the one reader it currently has, which owns the table. Most of
 * that is plain forwarding, while the calls that take a level reject negative ones first. Changes
 * stay with the reader until Save is called, except that InitAndSave saves by itself.
 */
#pragma once
// Today's count of cleared games per level, kept in
// "/AccountData/Achievement/DailyRecords/DailyLevelClearedCounts.csv" (a level record table) or in memory.
#include <memory>
#include <string>

#include "achievements/localdata/level_cleared_records.h"
#include "engine/container/deps.h"

namespace GameLogic::AchievementSystem {

class IDailyLevelClearedRecordLocalCSVHolder {
 public:
  virtual ~IDailyLevelClearedRecordLocalCSVHolder() = default;
  virtual void SetReader(std::shared_ptr<IDailyLevelClearedRecordLocalCSVReader> reader) = 0;
  virtual void SetFilePath(const std::string& path) = 0;
  virtual void SetTotalRows(int rows) = 0;
  virtual void SetTotalLevelCounts(int levels) = 0;
  // Every count becomes 0 (written by the next Save).
  virtual void InitializeTable() = 0;
  virtual void Load() = 0;
  virtual void Save() = 0;
  // 0 for a level the record does not hold.
  virtual int GetClearCount(int level) = 0;
  // A negative level or amount changes nothing.
  virtual void IncreaseClearedCountOfLevel(int level, int amount) = 0;
  virtual void SetClearCountsOfLevel(int level, int amount) = 0;
  // Every count becomes 0 and is saved (the day rollover).
  virtual void InitAndSave() = 0;
};

class DailyLevelClearedRecordLocalCSVHolder : public IDailyLevelClearedRecordLocalCSVHolder {
 public:
  using Inject = Engine::DI::Deps<IDailyLevelClearedRecordLocalCSVReader>;
  explicit DailyLevelClearedRecordLocalCSVHolder(
      std::shared_ptr<IDailyLevelClearedRecordLocalCSVReader> reader)
      : dailyLevelClearedRecordLocalCsvReader_(std::move(reader)) {}
  // Exchanges the pointer and nothing else. The path, row count and level count given earlier went
  // to the previous reader and are not passed on, so the new reader needs its own setup and Load.
  void SetReader(std::shared_ptr<IDailyLevelClearedRecordLocalCSVReader> reader) override {
    dailyLevelClearedRecordLocalCsvReader_ = std::move(reader);
  }
  void SetFilePath(const std::string& path) override {
    dailyLevelClearedRecordLocalCsvReader_->SetFilePath(path);
  }
  void SetTotalRows(int rows) override { dailyLevelClearedRecordLocalCsvReader_->SetTotalRows(rows); }
  void SetTotalLevelCounts(int levels) override {
    dailyLevelClearedRecordLocalCsvReader_->SetTotalLevelCounts(levels);
  }
  void InitializeTable() override { dailyLevelClearedRecordLocalCsvReader_->InitializeTable(); }
  void Load() override { dailyLevelClearedRecordLocalCsvReader_->Load(); }
  void Save() override { dailyLevelClearedRecordLocalCsvReader_->Save(); }
  int GetClearCount(int level) override;
  void IncreaseClearedCountOfLevel(int level, int amount) override;
  void SetClearCountsOfLevel(int level, int amount) override;
  void InitAndSave() override;
  // Returns a reference to the holder's own pointer, so it shows the new reader after SetReader.
  // Copy the shared_ptr to keep hold of the old one.
  const std::shared_ptr<IDailyLevelClearedRecordLocalCSVReader>& Reader() const {
    return dailyLevelClearedRecordLocalCsvReader_;
  }

 private:
  // Forwarding calls dereference this pointer, so a reader has to be in place before them.
  std::shared_ptr<IDailyLevelClearedRecordLocalCSVReader> dailyLevelClearedRecordLocalCsvReader_;
};
ENGINE_DI_FACTORY_DECL(DailyLevelClearedRecordLocalCSVHolder)

}  // namespace GameLogic::AchievementSystem

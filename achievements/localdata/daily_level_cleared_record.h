#pragma once
// Today's count of cleared games per level, kept in
// "/AccountData/Achievement/DailyRecords/DailyLevelClearedCounts.csv" (one line: the counts by level,
// comma separated) or in memory.
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "framework/localdata/local_record_file.h"

namespace GameFramework {
class LocalDataLoader;
class LocalDataSaver;
}  // namespace GameFramework

namespace GameLogic::AchievementSystem {

class IDailyLevelClearedRecordLocalCSVReader {
 public:
  virtual ~IDailyLevelClearedRecordLocalCSVReader() = default;
  // Writes an empty record unless the file exists.
  virtual void WriteDefaultData() = 0;
  // The record's file, "" in memory.
  virtual std::string FilePath() const = 0;
  // The counts by level as last saved; an unreadable file reads as no counts.
  virtual std::vector<int> ReadCounts() = 0;
  virtual void WriteCounts(const std::vector<int>& counts) = 0;
};

class DailyLevelClearedRecordLocalCSVReader : public IDailyLevelClearedRecordLocalCSVReader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::LocalDataLoader, GameFramework::LocalDataSaver,
                                  GameFramework::ApplicationFolders>;
  DailyLevelClearedRecordLocalCSVReader(std::shared_ptr<GameFramework::LocalDataLoader> loader,
                                        std::shared_ptr<GameFramework::LocalDataSaver> saver,
                                        std::shared_ptr<const GameFramework::ApplicationFolders> folders);
  void WriteDefaultData() override;
  std::string FilePath() const override { return file_.Path(); }
  std::vector<int> ReadCounts() override;
  void WriteCounts(const std::vector<int>& counts) override;

 private:
  GameFramework::LocalRecordFile file_;
};
ENGINE_DI_FACTORY_DECL(DailyLevelClearedRecordLocalCSVReader)

class DailyLevelClearedRecordLocalTempReader : public IDailyLevelClearedRecordLocalCSVReader {
 public:
  void WriteDefaultData() override {}
  std::string FilePath() const override { return ""; }
  std::vector<int> ReadCounts() override { return counts_; }
  void WriteCounts(const std::vector<int>& counts) override { counts_ = counts; }

 private:
  std::vector<int> counts_;
};
ENGINE_DI_FACTORY_DECL(DailyLevelClearedRecordLocalTempReader)

class IDailyLevelClearedRecordLocalCSVHolder {
 public:
  virtual ~IDailyLevelClearedRecordLocalCSVHolder() = default;
  virtual void SetReader(std::shared_ptr<IDailyLevelClearedRecordLocalCSVReader> reader) = 0;
  virtual void WriteDefaultData() = 0;
  // Counts from the record as last saved; a negative level or amount changes nothing.
  virtual void IncreaseClearedCountOfLevel(int level, int amount) = 0;
  virtual int GetClearedCountOfLevel(int level) = 0;
  virtual void Save() = 0;
};

class DailyLevelClearedRecordLocalCSVHolder : public IDailyLevelClearedRecordLocalCSVHolder {
 public:
  using Inject = Engine::DI::Deps<IDailyLevelClearedRecordLocalCSVReader>;
  explicit DailyLevelClearedRecordLocalCSVHolder(
      std::shared_ptr<IDailyLevelClearedRecordLocalCSVReader> reader)
      : reader_(std::move(reader)) {}
  void SetReader(std::shared_ptr<IDailyLevelClearedRecordLocalCSVReader> reader) override {
    reader_ = std::move(reader);
    loaded_ = false;
  }
  void WriteDefaultData() override { reader_->WriteDefaultData(); }
  void IncreaseClearedCountOfLevel(int level, int amount) override;
  int GetClearedCountOfLevel(int level) override;
  void Save() override;
  const std::shared_ptr<IDailyLevelClearedRecordLocalCSVReader>& Reader() const { return reader_; }

 private:
  void Load_();

  std::shared_ptr<IDailyLevelClearedRecordLocalCSVReader> reader_;
  std::vector<int> counts_;
  bool loaded_ = false;
};
ENGINE_DI_FACTORY_DECL(DailyLevelClearedRecordLocalCSVHolder)

}  // namespace GameLogic::AchievementSystem

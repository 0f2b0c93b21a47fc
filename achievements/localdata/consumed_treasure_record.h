#pragma once
// The coins and diamonds the player spent today: a two-line CSV file ("coin,diamond", then the two counts)
// or an in-memory twin, behind one reader interface, and the holder the game calls.
#include <memory>
#include <string>

#include "engine/container/deps.h"

namespace GameFramework {
class LocalDataLoader;
class LocalDataSaver;
}  // namespace GameFramework

namespace GameLogic::AchievementSystem {

class RecordFileInitializer;

struct ConsumedTreasureRecord {
  int coinAmount_ = 0;
  int diamondAmount_ = 0;
};

class IDailyConsumedTreasureLocalCSVReader {
 public:
  virtual ~IDailyConsumedTreasureLocalCSVReader() = default;
  // Creates a missing file, then reads both counts; a broken file is logged and rewritten as "0,0".
  virtual void Load(const std::string& path) = 0;
  // Both counts become 0 (nothing written).
  virtual void InitializeRecord() = 0;
  // Add to the count and save at once.
  virtual void IncreaseConsumedDiamond(int amount) = 0;
  virtual void IncreaseConsumedCoin(int amount) = 0;
  // Rewrites the file whole.
  virtual void Save() = 0;
  virtual int GetDiamondAmount() = 0;
  virtual int GetCoinAmount() = 0;
  // Replace the count, nothing written.
  virtual void SetPurchaseDiamondAmount(int amount) = 0;
  virtual void SetPurchaseCoinAmount(int amount) = 0;
};

// Writes the record's two lines in one replacement of the file.
class ConsumedTreasureSaver {
 public:
  explicit ConsumedTreasureSaver(std::shared_ptr<GameFramework::LocalDataSaver> localDataSaver)
      : localDataSaver_(std::move(localDataSaver)) {}
  void Save(const std::string& path, const std::string& title, const ConsumedTreasureRecord& record);

 private:
  std::shared_ptr<GameFramework::LocalDataSaver> localDataSaver_;
};

// Reads the record's file, making it first when it is missing.
class ConsumedTreasureLoader {
 public:
  ConsumedTreasureLoader(std::shared_ptr<GameFramework::LocalDataLoader> dataLoader,
                         std::shared_ptr<RecordFileInitializer> recordFileInitializer);
  // Raises "consumed treasure record file is broken, file path: <path>" for a file without a values line,
  // FormatException for a short line or a piece that is no integer.
  ConsumedTreasureRecord Load(const std::string& path);
  const std::string& Title() const { return title_; }
  const std::string& FilePath() const { return filePath_; }

 private:
  std::shared_ptr<GameFramework::LocalDataLoader> dataLoader_;
  std::shared_ptr<RecordFileInitializer> recordFileInitializer_;
  std::string filePath_;
  std::string title_ = "coin,diamond";
};

class ConsumedTreasureLocalCSVReaderBase : public IDailyConsumedTreasureLocalCSVReader {
 public:
  ConsumedTreasureLocalCSVReaderBase(std::shared_ptr<GameFramework::LocalDataLoader> dataLoader,
                                     std::shared_ptr<GameFramework::LocalDataSaver> initializerWriter,
                                     std::shared_ptr<GameFramework::LocalDataSaver> saverWriter);
  void Load(const std::string& path) override;
  void InitializeRecord() override { record_ = {}; }
  void IncreaseConsumedDiamond(int amount) override;
  void IncreaseConsumedCoin(int amount) override;
  void Save() override;
  int GetDiamondAmount() override { return record_.diamondAmount_; }
  int GetCoinAmount() override { return record_.coinAmount_; }
  void SetPurchaseDiamondAmount(int amount) override { record_.diamondAmount_ = amount; }
  void SetPurchaseCoinAmount(int amount) override { record_.coinAmount_ = amount; }
  const std::string& FilePath() const { return loader_->FilePath(); }

 private:
  ConsumedTreasureRecord record_;
  std::shared_ptr<ConsumedTreasureSaver> saver_;
  std::shared_ptr<ConsumedTreasureLoader> loader_;
};

class DailyConsumedTreasureLocalCSVReader : public ConsumedTreasureLocalCSVReaderBase {
 public:
  using Inject = Engine::DI::Deps<GameFramework::LocalDataLoader, GameFramework::LocalDataSaver,
                                  GameFramework::LocalDataSaver>;
  using ConsumedTreasureLocalCSVReaderBase::ConsumedTreasureLocalCSVReaderBase;
};
ENGINE_DI_FACTORY_DECL(DailyConsumedTreasureLocalCSVReader)

// In memory only: no file is touched.
class ConsumedTreasureLocalTempReaderBase : public IDailyConsumedTreasureLocalCSVReader {
 public:
  void Load(const std::string&) override { consumedTreasureRecord_ = {}; }
  void InitializeRecord() override { consumedTreasureRecord_ = {}; }
  void IncreaseConsumedDiamond(int amount) override;
  void IncreaseConsumedCoin(int amount) override;
  void Save() override {}
  int GetDiamondAmount() override { return consumedTreasureRecord_.diamondAmount_; }
  int GetCoinAmount() override { return consumedTreasureRecord_.coinAmount_; }
  void SetPurchaseDiamondAmount(int amount) override { consumedTreasureRecord_.diamondAmount_ = amount; }
  void SetPurchaseCoinAmount(int amount) override { consumedTreasureRecord_.coinAmount_ = amount; }

 private:
  ConsumedTreasureRecord consumedTreasureRecord_;
};

class DailyConsumedTreasureLocalTempReader : public ConsumedTreasureLocalTempReaderBase {};
ENGINE_DI_FACTORY_DECL(DailyConsumedTreasureLocalTempReader)

class IDailyConsumeTreasureLocalCsvHolder {
 public:
  virtual ~IDailyConsumeTreasureLocalCsvHolder() = default;
  virtual void SetReader(std::shared_ptr<IDailyConsumedTreasureLocalCSVReader> reader) = 0;
  virtual void Load(const std::string& path) = 0;
  virtual void IncreaseConsumedDiamond(int amount) = 0;
  virtual void IncreaseConsumedCoin(int amount) = 0;
  virtual void Save() = 0;
  virtual int GetDiamondAmount() = 0;
  virtual int GetCoinAmount() = 0;
  // Both counts become 0 and are saved (the day rollover).
  virtual void InitAndSave() = 0;
};

class DailyConsumeTreasureLocalCsvHolder : public IDailyConsumeTreasureLocalCsvHolder {
 public:
  using Inject = Engine::DI::Deps<IDailyConsumedTreasureLocalCSVReader>;
  explicit DailyConsumeTreasureLocalCsvHolder(std::shared_ptr<IDailyConsumedTreasureLocalCSVReader> reader)
      : dailyConsumedTreasureLocalCsvReader_(std::move(reader)) {}
  void SetReader(std::shared_ptr<IDailyConsumedTreasureLocalCSVReader> reader) override {
    dailyConsumedTreasureLocalCsvReader_ = std::move(reader);
  }
  void Load(const std::string& path) override { dailyConsumedTreasureLocalCsvReader_->Load(path); }
  void IncreaseConsumedDiamond(int amount) override {
    dailyConsumedTreasureLocalCsvReader_->IncreaseConsumedDiamond(amount);
  }
  void IncreaseConsumedCoin(int amount) override {
    dailyConsumedTreasureLocalCsvReader_->IncreaseConsumedCoin(amount);
  }
  void Save() override { dailyConsumedTreasureLocalCsvReader_->Save(); }
  int GetDiamondAmount() override { return dailyConsumedTreasureLocalCsvReader_->GetDiamondAmount(); }
  int GetCoinAmount() override { return dailyConsumedTreasureLocalCsvReader_->GetCoinAmount(); }
  void InitAndSave() override {
    dailyConsumedTreasureLocalCsvReader_->InitializeRecord();
    dailyConsumedTreasureLocalCsvReader_->Save();
  }
  const std::shared_ptr<IDailyConsumedTreasureLocalCSVReader>& Reader() const {
    return dailyConsumedTreasureLocalCsvReader_;
  }

 private:
  std::shared_ptr<IDailyConsumedTreasureLocalCSVReader> dailyConsumedTreasureLocalCsvReader_;
};
ENGINE_DI_FACTORY_DECL(DailyConsumeTreasureLocalCsvHolder)

}  // namespace GameLogic::AchievementSystem

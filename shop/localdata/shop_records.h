#pragma once
// The purchase history (money purchases the server has not confirmed yet) and today's purchase counts kept
// per player.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/container/deps.h"
#include "framework/application_folders.h"
#include "framework/localdata/local_record_file.h"
#include "framework/records/record_json.h"
#include "shop/definitions/purchase_limit_setting_table.h"

namespace GameFramework {
class LocalDataLoader;
class LocalDataSaver;
}  // namespace GameFramework
namespace GameUI {
class SimpleTipViewPresenter;
}

namespace GameLogic::IAPSystem {

// What a pending money purchase paid for: replayed with "PurchaseStoreItem", "PurchaseStoreGiftPackItem",
// "PurchaseStorePetApparelGiftPackItem" or "Player/PurchasePassTicket".
enum class RecordPurchasedType { Diamond = 0, GiftPack = 1, PetApparelGiftPack = 2, SeasonPass = 3 };

// One purchase paid at the store whose server confirmation has not arrived.
struct RecordPurchasedData {
  int purchaseType = 0;  // a RecordPurchasedType
  std::string goodsId;   // the decimal goods or pack id
  // The store's receipt, sent again at the replay for the server to verify; never logged or shown.
  std::string receipt;
  int petId = 0;  // the cat a pet-apparel pack is for
};
CATGAME_RECORD(RecordPurchasedData)

class IRecordPurchasedHistoryLocalTxtReader {
 public:
  virtual ~IRecordPurchasedHistoryLocalTxtReader() = default;
  // Puts the entry first, keeping its receipt.
  virtual void RecordPurchasedProduct(RecordPurchasedData data, const std::string& receipt) = 0;
  // Drops the newest entry (none when empty) and rewrites the history.
  virtual void RemoveFirstPurchasedProduct() = 0;
  // Newest first.
  virtual std::vector<RecordPurchasedData> GetRecordPurchasedArray() = 0;
  // An empty history when there is none yet.
  virtual void WriteDefaultData() = 0;
  // The history's file, "" in memory.
  virtual std::string FilePath() const = 0;
};

// "/AccountData/PurchasedCreditItemHistory.txt", one {"Items":[...]} line.
class RecordPurchasedHistoryLocalTxtReader : public IRecordPurchasedHistoryLocalTxtReader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::LocalDataSaver, GameFramework::LocalDataLoader,
                                  GameUI::SimpleTipViewPresenter, GameFramework::ApplicationFolders>;
  RecordPurchasedHistoryLocalTxtReader(std::shared_ptr<GameFramework::LocalDataSaver> saver,
                                       std::shared_ptr<GameFramework::LocalDataLoader> loader,
                                       std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter,
                                       std::shared_ptr<const GameFramework::ApplicationFolders> folders);
  void RecordPurchasedProduct(RecordPurchasedData data, const std::string& receipt) override;
  void RemoveFirstPurchasedProduct() override;
  // A file that cannot be read is logged at Fatal, rewritten empty and reported with "Purchase data is
  // broke.".
  std::vector<RecordPurchasedData> GetRecordPurchasedArray() override;
  void WriteDefaultData() override;
  std::string FilePath() const override { return file_.Path(); }

 private:
  void Write_(const std::vector<RecordPurchasedData>& items) const;

  std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter_;
  GameFramework::LocalRecordFile file_;
};
ENGINE_DI_FACTORY_DECL(RecordPurchasedHistoryLocalTxtReader)

// Keeps nothing: the history is always empty.
class RecordPurchasedHistoryLocalTempReader : public IRecordPurchasedHistoryLocalTxtReader {
 public:
  void RecordPurchasedProduct(RecordPurchasedData, const std::string&) override {}
  void RemoveFirstPurchasedProduct() override {}
  std::vector<RecordPurchasedData> GetRecordPurchasedArray() override { return {}; }
  void WriteDefaultData() override {}
  std::string FilePath() const override { return ""; }
};
ENGINE_DI_FACTORY_DECL(RecordPurchasedHistoryLocalTempReader)

class IRecordPurchasedHistoryLocalTxtHolder {
 public:
  virtual ~IRecordPurchasedHistoryLocalTxtHolder() = default;
  virtual void SetReader(std::shared_ptr<IRecordPurchasedHistoryLocalTxtReader> reader) = 0;
  virtual void RecordPurchasedProduct(RecordPurchasedData data, const std::string& receipt) = 0;
  virtual void RemoveFirstPurchasedProduct() = 0;
  virtual std::vector<RecordPurchasedData> GetRecordPurchasedArray() = 0;
  virtual void WriteDefaultData() = 0;
};

// Forwards to the reader the login chose.
class RecordPurchasedHistoryLocalTxtHolder : public IRecordPurchasedHistoryLocalTxtHolder {
 public:
  using Inject = Engine::DI::Deps<IRecordPurchasedHistoryLocalTxtReader>;
  explicit RecordPurchasedHistoryLocalTxtHolder(std::shared_ptr<IRecordPurchasedHistoryLocalTxtReader> reader)
      : reader_(std::move(reader)) {}
  void SetReader(std::shared_ptr<IRecordPurchasedHistoryLocalTxtReader> reader) override {
    reader_ = std::move(reader);
  }
  void RecordPurchasedProduct(RecordPurchasedData data, const std::string& receipt) override {
    reader_->RecordPurchasedProduct(std::move(data), receipt);
  }
  void RemoveFirstPurchasedProduct() override { reader_->RemoveFirstPurchasedProduct(); }
  std::vector<RecordPurchasedData> GetRecordPurchasedArray() override {
    return reader_->GetRecordPurchasedArray();
  }
  void WriteDefaultData() override { reader_->WriteDefaultData(); }
  const std::shared_ptr<IRecordPurchasedHistoryLocalTxtReader>& Reader() const { return reader_; }

 private:
  std::shared_ptr<IRecordPurchasedHistoryLocalTxtReader> reader_;
};
ENGINE_DI_FACTORY_DECL(RecordPurchasedHistoryLocalTxtHolder)

// Purchases of one goods (or pack) left today; nothing stops it below 0.
struct PurchaseProductRecorder {
  int PurchaseProductId = 0;
  int PurchaseProductType = 0;  // a PurchaseLimitType
  int RemainPurchaseAmount = 0;
};
CATGAME_RECORD(PurchaseProductRecorder)

class IPurchaseProductLimitLocalTxtReader {
 public:
  virtual ~IPurchaseProductLimitLocalTxtReader() = default;
  // Prepares the counts at account start-up.
  virtual void WriteDefaultData() = 0;
  // Refills the counts from the table for a new day.
  virtual void WriteNewDateData() = 0;
  // (Re)loads the counts.
  virtual void LoadDataFromFile() = 0;
  // Takes one purchase of the first matching count; nothing without one.
  virtual void DecreasePurchaseAmount(int productId, PurchaseLimitType type) = 0;
  // Whether the first matching count is above 0; true without one.
  virtual bool IsProductEnablePurchase(int productId, PurchaseLimitType type) const = 0;
  // The first matching count; 0 without one.
  virtual int RemainPurchaseAmount(int productId, PurchaseLimitType type) const = 0;
};

// The queries both readers share, over the counts in memory.
class PurchaseProductLimitReaderBase : public IPurchaseProductLimitLocalTxtReader {
 public:
  void DecreasePurchaseAmount(int productId, PurchaseLimitType type) override;
  bool IsProductEnablePurchase(int productId, PurchaseLimitType type) const override;
  int RemainPurchaseAmount(int productId, PurchaseLimitType type) const override;
  const std::vector<PurchaseProductRecorder>& Records() const { return recordData_; }

 protected:
  explicit PurchaseProductLimitReaderBase(std::shared_ptr<PurchaseLimitSettingTable> table)
      : purchaseLimitSettingTable_(std::move(table)) {}
  // One full count per setting, in table order.
  void BuildFromTable_();
  // Stores the counts (the file reader writes them).
  virtual void Save_() = 0;

  std::shared_ptr<PurchaseLimitSettingTable> purchaseLimitSettingTable_;
  std::vector<PurchaseProductRecorder> recordData_;

 private:
  const PurchaseProductRecorder* Find_(int productId, PurchaseLimitType type) const;
};

// The counts in "/AccountData/PurchaseProductLimitRecorder.txt", one {"Items":[...]} line.
class PurchaseProductLimitLocalTxtReader : public PurchaseProductLimitReaderBase {
 public:
  using Inject = Engine::DI::Deps<GameFramework::LocalDataSaver, GameFramework::LocalDataLoader,
                                  PurchaseLimitSettingTable, GameFramework::ApplicationFolders>;
  PurchaseProductLimitLocalTxtReader(std::shared_ptr<GameFramework::LocalDataSaver> saver,
                                     std::shared_ptr<GameFramework::LocalDataLoader> loader,
                                     std::shared_ptr<PurchaseLimitSettingTable> table,
                                     std::shared_ptr<const GameFramework::ApplicationFolders> folders);
  // Reads the file when there is one, else builds and writes the counts.
  void WriteDefaultData() override;
  void WriteNewDateData() override;
  // A file that cannot be read is logged (two Error lines) and rebuilt from the table.
  void LoadDataFromFile() override;
  const std::string& FilePath() const { return file_.Path(); }

 private:
  void Save_() override;
  void FixPurchaseLimitFile_();

  GameFramework::LocalRecordFile file_;
};
ENGINE_DI_FACTORY_DECL(PurchaseProductLimitLocalTxtReader)

// The counts in memory only: every start and every load begins from the table.
class PurchaseProductLimitTempReader : public PurchaseProductLimitReaderBase {
 public:
  using Inject = Engine::DI::Deps<PurchaseLimitSettingTable>;
  explicit PurchaseProductLimitTempReader(std::shared_ptr<PurchaseLimitSettingTable> table)
      : PurchaseProductLimitReaderBase(std::move(table)) {}
  void WriteDefaultData() override { BuildFromTable_(); }
  void WriteNewDateData() override { BuildFromTable_(); }
  void LoadDataFromFile() override { BuildFromTable_(); }

 private:
  void Save_() override {}
};
ENGINE_DI_FACTORY_DECL(PurchaseProductLimitTempReader)

class IPurchaseProductLimitHolder {
 public:
  virtual ~IPurchaseProductLimitHolder() = default;
  // Chooses the file-backed or the in-memory reader.
  virtual void SetReader(std::shared_ptr<IPurchaseProductLimitLocalTxtReader> reader) = 0;
  virtual void WriteDefaultData() = 0;
  virtual void WriteNewDateData() = 0;
  virtual void LoadDataFromFile() = 0;
  virtual void DecreasePurchaseAmount(int productId, PurchaseLimitType type) = 0;
  virtual bool IsProductEnablePurchase(int productId, PurchaseLimitType type) const = 0;
  virtual int RemainPurchaseAmount(int productId, PurchaseLimitType type) const = 0;
};

// Forwards to the reader the login chose.
class PurchaseProductLimitHolder : public IPurchaseProductLimitHolder {
 public:
  using Inject = Engine::DI::Deps<IPurchaseProductLimitLocalTxtReader>;
  explicit PurchaseProductLimitHolder(std::shared_ptr<IPurchaseProductLimitLocalTxtReader> reader)
      : purchaseProductLimitLocalTxtReader_(std::move(reader)) {}
  void SetReader(std::shared_ptr<IPurchaseProductLimitLocalTxtReader> reader) override {
    purchaseProductLimitLocalTxtReader_ = std::move(reader);
  }
  void WriteDefaultData() override { purchaseProductLimitLocalTxtReader_->WriteDefaultData(); }
  void WriteNewDateData() override { purchaseProductLimitLocalTxtReader_->WriteNewDateData(); }
  void LoadDataFromFile() override { purchaseProductLimitLocalTxtReader_->LoadDataFromFile(); }
  void DecreasePurchaseAmount(int productId, PurchaseLimitType type) override {
    purchaseProductLimitLocalTxtReader_->DecreasePurchaseAmount(productId, type);
  }
  bool IsProductEnablePurchase(int productId, PurchaseLimitType type) const override {
    return purchaseProductLimitLocalTxtReader_->IsProductEnablePurchase(productId, type);
  }
  int RemainPurchaseAmount(int productId, PurchaseLimitType type) const override {
    return purchaseProductLimitLocalTxtReader_->RemainPurchaseAmount(productId, type);
  }
  const std::shared_ptr<IPurchaseProductLimitLocalTxtReader>& Reader() const {
    return purchaseProductLimitLocalTxtReader_;
  }

 private:
  std::shared_ptr<IPurchaseProductLimitLocalTxtReader> purchaseProductLimitLocalTxtReader_;
};
ENGINE_DI_FACTORY_DECL(PurchaseProductLimitHolder)

}  // namespace GameLogic::IAPSystem

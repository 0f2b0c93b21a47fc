#pragma once
// The purchase history and purchase limit records kept per player. Stand-ins: each keeps the record's class
// names and file and writes nothing.
#include <map>
#include <utility>

#include "framework/localdata/record_stand_ins.h"

namespace GameLogic::IAPSystem {

CATGAME_STAND_IN_RECORD(RecordPurchasedHistoryLocalTxtHolder, IRecordPurchasedHistoryLocalTxtReader,
                        RecordPurchasedHistoryLocalTxtReader, RecordPurchasedHistoryLocalTempReader,
                        "/AccountData/PurchasedCreditItemHistory.txt")
CATGAME_STAND_IN_RECORD_READERS(IPurchaseProductLimitLocalTxtReader, PurchaseProductLimitLocalTxtReader,
                                PurchaseProductLimitTempReader,
                                "/AccountData/PurchaseProductLimitRecorder.txt")

class IPurchaseProductLimitHolder {
 public:
  virtual ~IPurchaseProductLimitHolder() = default;
  virtual void SetReader(std::shared_ptr<IPurchaseProductLimitLocalTxtReader> reader) = 0;
  virtual void WriteDefaultData() = 0;
  virtual void LoadDataFromFile() = 0;
  // Purchases of the goods left today under its limit of that type.
  virtual int RemainPurchaseAmount(int goodsId, int type) const = 0;
};
class PurchaseProductLimitHolder : public IPurchaseProductLimitHolder {
 public:
  using Inject = Engine::DI::Deps<IPurchaseProductLimitLocalTxtReader>;
  explicit PurchaseProductLimitHolder(std::shared_ptr<IPurchaseProductLimitLocalTxtReader> reader)
      : reader_(std::move(reader)) {}
  void SetReader(std::shared_ptr<IPurchaseProductLimitLocalTxtReader> reader) override {
    reader_ = std::move(reader);
  }
  void WriteDefaultData() override { reader_->WriteDefaultData(); }
  void LoadDataFromFile() override {}
  // Nothing is counted: what was set here, else 0.
  int RemainPurchaseAmount(int goodsId, int type) const override {
    auto found = remains_.find({goodsId, type});
    return found == remains_.end() ? 0 : found->second;
  }
  void SetRemainPurchaseAmount(int goodsId, int type, int amount) { remains_[{goodsId, type}] = amount; }
  const std::shared_ptr<IPurchaseProductLimitLocalTxtReader>& Reader() const { return reader_; }

 private:
  std::shared_ptr<IPurchaseProductLimitLocalTxtReader> reader_;
  std::map<std::pair<int, int>, int> remains_;
};
ENGINE_DI_FACTORY_DECL(PurchaseProductLimitHolder)

}  // namespace GameLogic::IAPSystem

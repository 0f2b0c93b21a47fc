#include "shop/localdata/shop_records.h"

#include "engine/container/factory.h"
#include "framework/application_folders.h"
#include "framework/exceptions.h"
#include "framework/localdata/json_helper.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "framework/records/record_json_define.h"

namespace GameLogic::IAPSystem {

CATGAME_RECORD_FIELDS(PurchaseProductRecorder, PurchaseProductId, PurchaseProductType, RemainPurchaseAmount)

namespace {
constexpr const char* kLimitFile = "/AccountData/PurchaseProductLimitRecorder.txt";
}  // namespace

const PurchaseProductRecorder* PurchaseProductLimitReaderBase::Find_(int productId,
                                                                     PurchaseLimitType type) const {
  for (const auto& record : recordData_) {
    if (record.PurchaseProductId == productId && record.PurchaseProductType == static_cast<int>(type))
      return &record;
  }
  return nullptr;
}

void PurchaseProductLimitReaderBase::DecreasePurchaseAmount(int productId, PurchaseLimitType type) {
  auto* record = const_cast<PurchaseProductRecorder*>(Find_(productId, type));
  if (record == nullptr) return;
  --record->RemainPurchaseAmount;
  Save_();
}

bool PurchaseProductLimitReaderBase::IsProductEnablePurchase(int productId, PurchaseLimitType type) const {
  const auto* record = Find_(productId, type);
  return record == nullptr || record->RemainPurchaseAmount > 0;
}

int PurchaseProductLimitReaderBase::RemainPurchaseAmount(int productId, PurchaseLimitType type) const {
  const auto* record = Find_(productId, type);
  return record == nullptr ? 0 : record->RemainPurchaseAmount;
}

void PurchaseProductLimitReaderBase::BuildFromTable_() {
  recordData_.clear();
  for (const auto& setting : purchaseLimitSettingTable_->GetAllSettings()) {
    recordData_.push_back({setting.LimitID, static_cast<int>(setting.LimitType), setting.LimitAmount});
  }
}

PurchaseProductLimitLocalTxtReader::PurchaseProductLimitLocalTxtReader(
    std::shared_ptr<GameFramework::LocalDataSaver> saver,
    std::shared_ptr<GameFramework::LocalDataLoader> loader, std::shared_ptr<PurchaseLimitSettingTable> table,
    std::shared_ptr<const GameFramework::ApplicationFolders> folders)
    : PurchaseProductLimitReaderBase(std::move(table)),
      file_(std::move(loader), std::move(saver), *folders, kLimitFile, "PurchaseProductLimitRecorder.txt") {}

void PurchaseProductLimitLocalTxtReader::WriteDefaultData() {
  if (file_.Exists()) {
    LoadDataFromFile();
  } else {
    FixPurchaseLimitFile_();
  }
}

void PurchaseProductLimitLocalTxtReader::WriteNewDateData() { FixPurchaseLimitFile_(); }

void PurchaseProductLimitLocalTxtReader::LoadDataFromFile() {
  file_.ReadOrRepair(
      [this](const std::string& line) {
        if (line == "null")
          throw GameFramework::IOException("Load PurchaseProductLimitRecorder.txt file error.");
        recordData_ = GameFramework::JsonHelper::FromJson<PurchaseProductRecorder>(line);
      },
      [this] { FixPurchaseLimitFile_(); });
}

void PurchaseProductLimitLocalTxtReader::FixPurchaseLimitFile_() {
  BuildFromTable_();
  Save_();
}

void PurchaseProductLimitLocalTxtReader::Save_() {
  file_.Write(GameFramework::JsonHelper::ToJson(recordData_));
}

ENGINE_DI_FACTORY(RecordPurchasedHistoryLocalTxtHolder)
ENGINE_DI_FACTORY(RecordPurchasedHistoryLocalTxtReader)
ENGINE_DI_FACTORY(RecordPurchasedHistoryLocalTempReader)
ENGINE_DI_FACTORY(PurchaseProductLimitHolder)
ENGINE_DI_FACTORY(PurchaseProductLimitLocalTxtReader)
ENGINE_DI_FACTORY(PurchaseProductLimitTempReader)

}  // namespace GameLogic::IAPSystem

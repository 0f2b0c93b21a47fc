/*
 * Keeps two per-player records as JSON: paid purchases awaiting confirmation, and the purchases
 * left under each limit. The history has no copy in memory, so every change reads the file, edits
 * the list and writes it back whole. The limits work the other way: queries and decreases use the
 * list in memory, and a change is then passed to Save_. Those counts must be loaded or built
 * before they are queried, since an empty list looks like a shop without limits.
 */
#include "shop/localdata/shop_records.h"

#include <exception>

#include "engine/container/factory.h"
#include "framework/application_folders.h"
#include "framework/exceptions.h"
#include "framework/localdata/json_helper.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "framework/logging/game_logger.h"
#include "framework/records/record_json_define.h"
#include "ui/tips/tip_presenters.h"

namespace GameLogic::IAPSystem {

CATGAME_RECORD_FIELDS(RecordPurchasedData, purchaseType, goodsId, receipt, petId)
CATGAME_RECORD_FIELDS(PurchaseProductRecorder, PurchaseProductId, PurchaseProductType, RemainPurchaseAmount)

namespace {
constexpr const char* kLimitFile = "/AccountData/PurchaseProductLimitRecorder.txt";
constexpr const char* kHistoryFile = "/AccountData/PurchasedCreditItemHistory.txt";
}  // namespace

RecordPurchasedHistoryLocalTxtReader::RecordPurchasedHistoryLocalTxtReader(
    std::shared_ptr<GameFramework::LocalDataSaver> saver,
    std::shared_ptr<GameFramework::LocalDataLoader> loader,
    std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter,
    std::shared_ptr<const GameFramework::ApplicationFolders> folders)
    : simpleTipViewPresenter_(std::move(simpleTipViewPresenter)),
      file_(std::move(loader), std::move(saver), *folders, kHistoryFile, "PurchasedCreditItemHistory.txt") {}

// Adds to the front, which is the end RemoveFirstPurchasedProduct takes from: recording B over a
// history of A gives B, A, and one removal leaves A again. The receipt argument replaces whatever
// data.receipt held.
void RecordPurchasedHistoryLocalTxtReader::RecordPurchasedProduct(RecordPurchasedData data,
                                                                  const std::string& receipt) {
  auto items = GetRecordPurchasedArray();
  data.receipt = receipt;
  items.insert(items.begin(), std::move(data));
  Write_(items);
}

void RecordPurchasedHistoryLocalTxtReader::RemoveFirstPurchasedProduct() {
  auto items = GetRecordPurchasedArray();
  if (!items.empty()) items.erase(items.begin());
  Write_(items);
}

std::vector<RecordPurchasedData> RecordPurchasedHistoryLocalTxtReader::GetRecordPurchasedArray() {
  // Covers both reading and parsing, as either may throw. The empty list is written before the tip
  // opens, so the next read finds a valid history instead of failing on the same content.
  try {
    return GameFramework::JsonHelper::FromJson<RecordPurchasedData>(file_.ReadFirstLine());
  } catch (const std::exception&) {
    Logging::GameLogger::Log(Logging::LogLevelEnum::Fatal,
                             "Phone write purchase error, please connect to company.");
    Write_({});
    simpleTipViewPresenter_->SetTitle("Purchase data is broke.");
    simpleTipViewPresenter_->Open();
    return {};
  }
}

void RecordPurchasedHistoryLocalTxtReader::WriteDefaultData() {
  // An existing file is left alone, because it may hold purchases still waiting for confirmation.
  if (!file_.Exists()) Write_({});
}

void RecordPurchasedHistoryLocalTxtReader::Write_(const std::vector<RecordPurchasedData>& items) const {
  file_.Write(GameFramework::JsonHelper::ToJson(items));
}

// Id and type must both match, so a goods and a pack may share an id and keep separate counts. The
// pointer leads into recordData_ and is valid only until that list is rebuilt or reloaded.
const PurchaseProductRecorder* PurchaseProductLimitReaderBase::Find_(int productId,
                                                                     PurchaseLimitType type) const {
  for (const auto& record : recordData_) {
    if (record.PurchaseProductId == productId && record.PurchaseProductType == static_cast<int>(type))
      return &record;
  }
  return nullptr;
}

void PurchaseProductLimitReaderBase::DecreasePurchaseAmount(int productId, PurchaseLimitType type) {
  // The cast lets this method share the const lookup; it is legal because recordData_ itself is
  // not const here.
  auto* record = const_cast<PurchaseProductRecorder*>(Find_(productId, type));
  if (record == nullptr) return;
  --record->RemainPurchaseAmount;
  Save_();
}

bool PurchaseProductLimitReaderBase::IsProductEnablePurchase(int productId, PurchaseLimitType type) const {
  const auto* record = Find_(productId, type);
  // No record means no limit, so the purchase is allowed. With a record of 1, one decrease leaves
  // 0 and the next call answers false.
  return record == nullptr || record->RemainPurchaseAmount > 0;
}

int PurchaseProductLimitReaderBase::RemainPurchaseAmount(int productId, PurchaseLimitType type) const {
  const auto* record = Find_(productId, type);
  // This 0 also stands for a product without a limit, so ask IsProductEnablePurchase to tell that
  // case from a used-up count.
  return record == nullptr ? 0 : record->RemainPurchaseAmount;
}

void PurchaseProductLimitReaderBase::BuildFromTable_() {
  // Without the clear, a refill would append behind the old counts, and Find_, which stops at the
  // first match, would go on returning the used ones.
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
  // Loading keeps what was already bought across a restart; rebuilding here would refill every
  // count.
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
        // The text null is treated as a failed read, so it goes the way of a damaged file and the
        // counts come from the table instead.
        if (line == "null")
          throw GameFramework::IOException("Load PurchaseProductLimitRecorder.txt file error.");
        recordData_ = GameFramework::JsonHelper::FromJson<PurchaseProductRecorder>(line);
      },
      [this] { FixPurchaseLimitFile_(); });
}

// The list is built first because Save_ writes whatever is in memory.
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

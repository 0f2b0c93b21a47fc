#pragma once
// The shop's per-player records and their places in the reader switch's client column.
#include "framework/lists/type_list.h"
#include "framework/localdata/record_list.h"
#include "shop/localdata/shop_records.h"

namespace GameLogic::IAPSystem {

using GameFramework::LocalRecord;
using GameFramework::ReaderColumn;

using ShopLocalRecords = GameFramework::TypeList<
    LocalRecord<ReaderColumn::ClientData, 5, IRecordPurchasedHistoryLocalTxtHolder,
                RecordPurchasedHistoryLocalTxtHolder, IRecordPurchasedHistoryLocalTxtReader,
                RecordPurchasedHistoryLocalTxtReader, RecordPurchasedHistoryLocalTempReader>,
    LocalRecord<ReaderColumn::ClientData, 18, IPurchaseProductLimitHolder, PurchaseProductLimitHolder,
                IPurchaseProductLimitLocalTxtReader, PurchaseProductLimitLocalTxtReader,
                PurchaseProductLimitTempReader>>;

}  // namespace GameLogic::IAPSystem

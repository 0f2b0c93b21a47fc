#pragma once
// The purchase history and purchase limit records kept per player. Stand-ins until the feature lands: each
// keeps the record's class names and file and writes nothing.
#include "framework/localdata/record_stand_ins.h"

namespace GameLogic::IAPSystem {

CATGAME_STAND_IN_RECORD(RecordPurchasedHistoryLocalTxtHolder, IRecordPurchasedHistoryLocalTxtReader,
                        RecordPurchasedHistoryLocalTxtReader, RecordPurchasedHistoryLocalTempReader,
                        "/AccountData/PurchasedCreditItemHistory.txt")
CATGAME_STAND_IN_RECORD(PurchaseProductLimitHolder, IPurchaseProductLimitLocalTxtReader,
                        PurchaseProductLimitLocalTxtReader, PurchaseProductLimitTempReader,
                        "/AccountData/PurchaseProductLimitRecorder.txt")

}  // namespace GameLogic::IAPSystem

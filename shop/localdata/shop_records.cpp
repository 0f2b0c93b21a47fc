#include "shop/localdata/shop_records.h"

#include "engine/container/factory.h"

namespace GameLogic::IAPSystem {

ENGINE_DI_FACTORY(RecordPurchasedHistoryLocalTxtHolder)
ENGINE_DI_FACTORY(RecordPurchasedHistoryLocalTxtReader)
ENGINE_DI_FACTORY(RecordPurchasedHistoryLocalTempReader)
ENGINE_DI_FACTORY(PurchaseProductLimitHolder)
ENGINE_DI_FACTORY(PurchaseProductLimitLocalTxtReader)
ENGINE_DI_FACTORY(PurchaseProductLimitTempReader)

}  // namespace GameLogic::IAPSystem

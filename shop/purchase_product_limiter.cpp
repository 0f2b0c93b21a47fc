/*
 * Turns a goods' limit setting into a state to test: an amount of 5 gives {true, 5}, while 0 or no
 * setting gives {false, 0}.
 */
#include "shop/purchase_product_limiter.h"

#include "engine/container/factory.h"

namespace GameLogic::IAPSystem {

PurchaseLimitState PurchaseProductLimiter::GetProductLimitState(int productId, PurchaseLimitType type) const {
  const auto setting = table_->GetSetting(type, productId);
  if (!setting) return {};
  return {setting->LimitAmount > 0, setting->LimitAmount};
}

ENGINE_DI_FACTORY(PurchaseProductLimiter)

}  // namespace GameLogic::IAPSystem

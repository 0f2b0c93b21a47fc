#include "shop/purchase/store_iap_product_table.h"

#include "engine/container/factory.h"

namespace GameLogic::IAPSystem {

// Both keys must match, so one server id can stand under several types. The result is a copy,
// unaffected by later Add calls.
GooglePlayProduct StoreIAPProductTable::Get(StoreIAPProductType type, int serverProductId) const {
  for (const auto& product : products_) {
    if (product.productType == static_cast<int>(type) && product.serverProductId == serverProductId)
      return product;
  }
  return {};
}

ENGINE_DI_FACTORY(StoreIAPProductTable)

}  // namespace GameLogic::IAPSystem

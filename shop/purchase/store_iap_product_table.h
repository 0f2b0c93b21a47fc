#pragma once
// Which app-store product pays for which goods: a diamond row's goods id, a gift pack's id, the pass ticket.
#include <string>
#include <vector>

#include "engine/container/deps.h"

namespace GameLogic::IAPSystem {

enum class StoreIAPProductType { Diamond = 0, GiftPack = 1, SeasonPass = 2 };

struct GooglePlayProduct {
  int productType = 0;  // a StoreIAPProductType
  int serverProductId = 0;
  std::string ProductId;
};

class StoreIAPProductTable {
 public:
  void Add(GooglePlayProduct product) { products_.push_back(std::move(product)); }
  // The first row of that type and server id; an empty row (no product id) when there is none.
  GooglePlayProduct Get(StoreIAPProductType type, int serverProductId) const;
  const std::vector<GooglePlayProduct>& Get() const { return products_; }

 private:
  std::vector<GooglePlayProduct> products_;
};
ENGINE_DI_FACTORY_DECL(StoreIAPProductTable)

}  // namespace GameLogic::IAPSystem

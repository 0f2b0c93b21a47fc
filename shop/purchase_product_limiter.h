#pragma once
// Whether the shop checks today's count of a goods before it is bought: a limit of 0 limits nothing.
#include <memory>

#include "engine/container/deps.h"
#include "shop/definitions/purchase_limit_setting_table.h"

namespace GameLogic::IAPSystem {

struct PurchaseLimitState {
  bool IsProductLimit = false;
  int ProductLimitAmount = 0;
};

class PurchaseProductLimiter {
 public:
  using Inject = Engine::DI::Deps<PurchaseLimitSettingTable>;
  explicit PurchaseProductLimiter(std::shared_ptr<PurchaseLimitSettingTable> table)
      : table_(std::move(table)) {}
  // From the first setting of the type with that id; no limit without one.
  PurchaseLimitState GetProductLimitState(int productId, PurchaseLimitType type) const;

 private:
  std::shared_ptr<PurchaseLimitSettingTable> table_;
};
ENGINE_DI_FACTORY_DECL(PurchaseProductLimiter)

}  // namespace GameLogic::IAPSystem

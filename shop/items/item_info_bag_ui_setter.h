#pragma once
// The item bag's buy buttons: a used-up item's button opens its purchase tip.
#include <memory>

#include "engine/container/deps.h"

namespace GameLogic::IAPSystem {

class ItemInfoBagHandler;
class PurchaseItemHandler;

class ItemInfoBagUISetter {
 public:
  using Inject = Engine::DI::Deps<ItemInfoBagHandler, PurchaseItemHandler>;
  ItemInfoBagUISetter(std::shared_ptr<ItemInfoBagHandler> itemInfoBagHandler,
                      std::shared_ptr<PurchaseItemHandler> purchaseItemHandler)
      : itemInfoBagHandler_(std::move(itemInfoBagHandler)),
        purchaseItemHandler_(std::move(purchaseItemHandler)) {}
  virtual ~ItemInfoBagUISetter() = default;
  // Run once at the feed-room game's set-up.
  virtual void SetUp();

 private:
  std::shared_ptr<ItemInfoBagHandler> itemInfoBagHandler_;
  std::shared_ptr<PurchaseItemHandler> purchaseItemHandler_;
};
ENGINE_DI_FACTORY_DECL(ItemInfoBagUISetter)

}  // namespace GameLogic::IAPSystem

#include "shop/items/item_info_bag_ui_setter.h"

#include "engine/container/factory.h"
#include "shop/items/item_info_bag_handler.h"
#include "shop/items/purchase_item_handler.h"

namespace GameLogic::IAPSystem {

void ItemInfoBagUISetter::SetUp() {
  itemInfoBagHandler_->RegisterOnClickOpenStoreEvent(
      // Weak: the purchase leads back to the bag through the item count refresh.
      [handler = std::weak_ptr<PurchaseItemHandler>(purchaseItemHandler_)](GameNetwork::ItemEnum item) {
        if (auto live = handler.lock()) live->OpenPurchaseNotEnoughItemTip(item);
      });
}

ENGINE_DI_FACTORY(ItemInfoBagUISetter)

}  // namespace GameLogic::IAPSystem

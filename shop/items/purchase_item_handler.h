#pragma once
// The purchase of a used-up boost item from the pet card's bag: a tip with the price of the item's row on
// the shop's Coin page, always paid in diamonds.
#include <memory>

#include "engine/container/deps.h"
#include "network/records/item_records.h"
#include "network/records/store_records.h"
#include "shop/store_sprite_tags.h"
#include "ui/items/sprite_store_tags.h"

namespace GameFramework {
class LocalizationTextHandler;
}
namespace GameNetwork {
class AccountInfo;
class IGetStoreInfoProtocolHolder;
}  // namespace GameNetwork
namespace GameUI {
class SimpleTipViewPresenter;
class SpriteWareHouse;
}  // namespace GameUI
namespace GameLogic::PetRoomSystem {
class TouchScreenSwitcher;
}

namespace GameLogic::IAPSystem {

class GoodsBuyerProcedureRequester;
class PurchaseItemTipPresenter;

class PurchaseItemHandler {
 public:
  template <class Tag>
  using Sprites = Engine::DI::Tagged<GameUI::SpriteWareHouse, Tag>;
  using Inject =
      Engine::DI::Deps<PurchaseItemTipPresenter, PetRoomSystem::TouchScreenSwitcher,
                       GameNetwork::IGetStoreInfoProtocolHolder, Sprites<GameUI::ItemSpriteWareHouseTag>,
                       GameFramework::LocalizationTextHandler, Sprites<StorePaymentSpriteWareHouse>,
                       GameNetwork::AccountInfo, GoodsBuyerProcedureRequester,
                       GameUI::SimpleTipViewPresenter>;
  PurchaseItemHandler(std::shared_ptr<PurchaseItemTipPresenter> purchaseItemTipPresenter,
                      std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher,
                      std::shared_ptr<GameNetwork::IGetStoreInfoProtocolHolder> getStoreInfoProtocolHolder,
                      std::shared_ptr<GameUI::SpriteWareHouse> itemSpriteWareHouse,
                      std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
                      std::shared_ptr<GameUI::SpriteWareHouse> storePaymentSpriteWareHouse,
                      std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
                      std::shared_ptr<GoodsBuyerProcedureRequester> goodsBuyerProcedureRequester,
                      std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter);
  virtual ~PurchaseItemHandler() = default;
  // Shows the tip of the Coin page's row at the item's index (a blank row past the page) and closes the
  // room's touches. Its purchase button buys the row when the diamonds cover its truncated price, else
  // shows "CreditIsNotSufficient" and leaves the tip open.
  virtual void OpenPurchaseNotEnoughItemTip(GameNetwork::ItemEnum itemType);

 private:
  void Buy_(const GameNetwork::ItemObject& row);

  std::shared_ptr<PurchaseItemTipPresenter> purchaseItemTipPresenter_;
  std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher_;
  std::shared_ptr<GameNetwork::IGetStoreInfoProtocolHolder> getStoreInfoProtocolHolder_;
  std::shared_ptr<GameUI::SpriteWareHouse> itemSpriteWareHouse_;
  std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler_;
  std::shared_ptr<GameUI::SpriteWareHouse> storePaymentSpriteWareHouse_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  std::shared_ptr<GoodsBuyerProcedureRequester> goodsBuyerProcedureRequester_;
  std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter_;
};
ENGINE_DI_FACTORY_DECL(PurchaseItemHandler)

}  // namespace GameLogic::IAPSystem

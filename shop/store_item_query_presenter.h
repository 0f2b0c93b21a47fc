#pragma once
// The buying of one catalogue row, wherever it is shown: the funds check on the diamonds shown, the confirm
// dialog, the day's limit, the store payment of a money row with its pending entry, and the purchase.
#include <functional>
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "network/records/store_records.h"

namespace GameFramework {
class LocalizationTextHandler;
}
namespace GameNetwork {
class AccountInfo;
}
namespace GameUI {
class NetworkConnectionPresenter;
class SimpleTipViewPresenter;
class SpriteWareHouse;
struct ItemSpriteWareHouseTag;
}  // namespace GameUI

namespace GameLogic::IAPSystem {

class ConfirmPurchaseDialogPresenter;
class GoodsBuyerProcedureRequester;
class IPurchaseProductLimitHolder;
class IRecordPurchasedHistoryLocalTxtHolder;
class PurchaseProductLimiter;
class StoreIAPHandler;
struct StackCoinSpriteWareHouse;
struct StackDiamondSpriteWareHouse;
struct StorePaymentSpriteWareHouse;

class StoreItemQueryPresenter {
 public:
  template <class Tag>
  using Sprites = Engine::DI::Tagged<GameUI::SpriteWareHouse, Tag>;
  using Inject = Engine::DI::Deps<GameUI::SimpleTipViewPresenter, GoodsBuyerProcedureRequester,
                                  GameFramework::LocalizationTextHandler, StoreIAPHandler,
                                  IRecordPurchasedHistoryLocalTxtHolder, GameUI::NetworkConnectionPresenter,
                                  PurchaseProductLimiter, IPurchaseProductLimitHolder,
                                  GameNetwork::AccountInfo, Sprites<StackDiamondSpriteWareHouse>,
                                  Sprites<StackCoinSpriteWareHouse>, Sprites<GameUI::ItemSpriteWareHouseTag>,
                                  Sprites<StorePaymentSpriteWareHouse>, ConfirmPurchaseDialogPresenter>;
  using SpritesPtr = std::shared_ptr<GameUI::SpriteWareHouse>;
  StoreItemQueryPresenter(std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter,
                          std::shared_ptr<GoodsBuyerProcedureRequester> goodsBuyer,
                          std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
                          std::shared_ptr<StoreIAPHandler> storeIAPHandler,
                          std::shared_ptr<IRecordPurchasedHistoryLocalTxtHolder> purchasedHistory,
                          std::shared_ptr<GameUI::NetworkConnectionPresenter> networkConnectionPresenter,
                          std::shared_ptr<PurchaseProductLimiter> purchaseProductLimiter,
                          std::shared_ptr<IPurchaseProductLimitHolder> purchaseProductLimitHolder,
                          std::shared_ptr<GameNetwork::AccountInfo> accountInfo, SpritesPtr diamondStacks,
                          SpritesPtr coinStacks, SpritesPtr items, SpritesPtr payments,
                          std::shared_ptr<ConfirmPurchaseDialogPresenter> confirmPurchaseDialogPresenter);
  virtual ~StoreItemQueryPresenter() = default;

  // A diamond row dearer than the diamonds shown: "CreditIsNotSufficient". Otherwise the confirm dialog;
  // its confirm checks the day's limit ("Cannot purchase this goods today."), pays a money row at the store
  // (its pending entry kept until the server answers) and buys. Today's count is taken when the server
  // confirms, so a cancelled or refused purchase costs none.
  virtual void OpenItemDisplay(const GameNetwork::ItemObject& item, GameNetwork::StoreEnum storeEnum);
  virtual void Close();
  // The action gets the account's coins after each confirmed purchase started here.
  virtual Engine::Subscription RegisterOnSuccessPurchaseCreditEvent(std::function<void(int)> action) {
    return onSuccessPurchaseCredit_.Register(std::move(action));
  }

 private:
  void Confirm_(const GameNetwork::ItemObject& item);
  void Buy_(const GameNetwork::ItemObject& item, const std::string& receipt);
  void Bought_(const GameNetwork::ItemObject& item);

  std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter_;
  std::shared_ptr<GoodsBuyerProcedureRequester> goodsBuyer_;
  std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler_;
  std::shared_ptr<StoreIAPHandler> storeIAPHandler_;
  std::shared_ptr<IRecordPurchasedHistoryLocalTxtHolder> purchasedHistory_;
  std::shared_ptr<GameUI::NetworkConnectionPresenter> networkConnectionPresenter_;
  std::shared_ptr<PurchaseProductLimiter> purchaseProductLimiter_;
  std::shared_ptr<IPurchaseProductLimitHolder> purchaseProductLimitHolder_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  SpritesPtr diamondStacks_, coinStacks_, items_, payments_;
  std::shared_ptr<ConfirmPurchaseDialogPresenter> confirmPurchaseDialogPresenter_;
  Engine::SingleListener<int> onSuccessPurchaseCredit_;
  GameNetwork::StoreEnum storeEnum_ = GameNetwork::StoreEnum::Coin;
};
ENGINE_DI_FACTORY_DECL(StoreItemQueryPresenter)

}  // namespace GameLogic::IAPSystem

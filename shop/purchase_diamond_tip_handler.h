/*
 * Turns a diamond spend the player cannot afford into a money purchase of a pack. OpenPurchaseUI
 * is the entry and takes the full price of the spend, not the shortfall. A pack's diamonds are
 * counted from its goods contents, so these must be held before a pack can be chosen, and the tip
 * may open later than the call. The payment goes through StoreIAPHandler, which hands a receipt to
 * a callback or shows the failure itself.
 */
#pragma once
// The diamond offer opened when a diamond spend is short: the Diamond page's first pack whose diamonds cover
// the shortfall (else its last), sold for money on the spot.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "network/records/store_records.h"

namespace GameFramework {
class LocalizationTextHandler;
}
namespace GameNetwork {
class AccountInfo;
class IGetStoreInfoProtocolHolder;
}  // namespace GameNetwork
namespace GameUI {
class NetworkConnectionPresenter;
class SimpleTipViewPresenter;
class StackDiamondSpriteGetter;
}  // namespace GameUI

namespace GameLogic::IAPSystem {

class GetGoodsContentProtocolHolder;
class GoodsBuyerProcedureRequester;
class GoodsContentProtocolFinder;
class IRecordPurchasedHistoryLocalTxtHolder;
class PurchaseItemTipPresenter;
class StoreIAPHandler;

class PurchaseDiamondTipHandler {
 public:
  using Inject = Engine::DI::Deps<PurchaseItemTipPresenter, GameNetwork::AccountInfo,
                                  GameNetwork::IGetStoreInfoProtocolHolder, GameUI::StackDiamondSpriteGetter,
                                  StoreIAPHandler, GoodsBuyerProcedureRequester,
                                  IRecordPurchasedHistoryLocalTxtHolder, GameUI::SimpleTipViewPresenter,
                                  GameFramework::LocalizationTextHandler, GameUI::NetworkConnectionPresenter,
                                  GoodsContentProtocolFinder, GetGoodsContentProtocolHolder>;
  PurchaseDiamondTipHandler(std::shared_ptr<PurchaseItemTipPresenter> purchaseItemTipPresenter,
                            std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
                            std::shared_ptr<GameNetwork::IGetStoreInfoProtocolHolder> storeInfo,
                            std::shared_ptr<GameUI::StackDiamondSpriteGetter> stackDiamondSpriteGetter,
                            std::shared_ptr<StoreIAPHandler> storeIAPHandler,
                            std::shared_ptr<GoodsBuyerProcedureRequester> goodsBuyer,
                            std::shared_ptr<IRecordPurchasedHistoryLocalTxtHolder> purchasedHistory,
                            std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter,
                            std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
                            std::shared_ptr<GameUI::NetworkConnectionPresenter> networkConnectionPresenter,
                            std::shared_ptr<GoodsContentProtocolFinder> goodsContentFinder,
                            std::shared_ptr<GetGoodsContentProtocolHolder> goodsContents);
  virtual ~PurchaseDiamondTipHandler() = default;
  // The tip's cancel hides it.
  virtual void SetUp();
  // Offers the pack for a spend of that many diamonds. The packs' diamonds are their goods contents, asked
  // for first where not yet held. A Diamond page without packs offers nothing: "CreditIsNotSufficient".
  virtual void OpenPurchaseUI(int consumeDiamondAmount);

 private:
  // With 120 diamonds held, a spend of 300 is 180 short: packs of 100, 200 and 500 offer the 200.
  // A shortfall of 900 is covered by none, so the last, 500, is offered. Page order decides, not
  // size: with 500 listed before 200, the 500 is offered.
  void Offer_(int consumeDiamondAmount);
  // Depends on the goods contents, so it is meaningful only once those of the item are held.
  int DiamondsOf_(const GameNetwork::ItemObject& item) const;
  void Purchase_(const GameNetwork::ItemObject& item);

  // Its buttons play their own sounds but do nothing else until actions are registered, and they
  // leave the tip open.
  std::shared_ptr<PurchaseItemTipPresenter> purchaseItemTipPresenter_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  std::shared_ptr<GameNetwork::IGetStoreInfoProtocolHolder> storeInfo_;
  std::shared_ptr<GameUI::StackDiamondSpriteGetter> stackDiamondSpriteGetter_;
  // Finds the store product by type and goods id, so a pack sold here needs its own Diamond row in
  // StoreIAPProductTable. It shows the connecting panel itself and hides it on failure, but not on
  // success.
  std::shared_ptr<StoreIAPHandler> storeIAPHandler_;
  std::shared_ptr<GoodsBuyerProcedureRequester> goodsBuyer_;
  std::shared_ptr<IRecordPurchasedHistoryLocalTxtHolder> purchasedHistory_;
  std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter_;
  std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler_;
  std::shared_ptr<GameUI::NetworkConnectionPresenter> networkConnectionPresenter_;
  std::shared_ptr<GoodsContentProtocolFinder> goodsContentFinder_;
  std::shared_ptr<GetGoodsContentProtocolHolder> goodsContents_;
  // As a member it outlasts the OpenPurchaseUI call that asks for contents, and it ends with the
  // handler.
  Engine::Subscription findSubscription_;
};
ENGINE_DI_FACTORY_DECL(PurchaseDiamondTipHandler)

}  // namespace GameLogic::IAPSystem

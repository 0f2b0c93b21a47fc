/*
 * Takes one catalogue row from its buy button to the confirmed purchase. OpenItemDisplay checks
 * the funds and fills the dialog, Confirm_ checks the limit and chooses the path by PaymentType,
 * Buy_ sends the request and Bought_ books the result. Type 0 pays at the store first and reaches
 * Buy_ from a callback with a receipt; the other types go there at once with an empty one. The row
 * is copied from step to step, so later callbacks do not depend on the catalogue it came from.
 */
#include "shop/store_item_query_presenter.h"

#include <string>

#include "engine/container/factory.h"
#include "framework/localization/localization_text_handler.h"
#include "network/account/account_info.h"
#include "shop/localdata/shop_records.h"
#include "shop/purchase/store_iap.h"
#include "shop/purchase/store_iap_product_table.h"
#include "shop/purchase_product_limiter.h"
#include "shop/store/goods_buyer_procedure_requester.h"
#include "shop/store/store_row_texts.h"
#include "shop/store_sprite_tags.h"
#include "shop/views/confirm_purchase_dialog_view.h"
#include "ui/items/sprite_store_tags.h"
#include "ui/network/network_connection_presenter.h"
#include "ui/tips/tip_presenters.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::IAPSystem {

// Four sprite lists of one type: the order is diamonds, coins, items, payments, and must match the
// tags in Inject.
StoreItemQueryPresenter::StoreItemQueryPresenter(
    std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter,
    std::shared_ptr<GoodsBuyerProcedureRequester> goodsBuyer,
    std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
    std::shared_ptr<StoreIAPHandler> storeIAPHandler,
    std::shared_ptr<IRecordPurchasedHistoryLocalTxtHolder> purchasedHistory,
    std::shared_ptr<GameUI::NetworkConnectionPresenter> networkConnectionPresenter,
    std::shared_ptr<PurchaseProductLimiter> purchaseProductLimiter,
    std::shared_ptr<IPurchaseProductLimitHolder> purchaseProductLimitHolder,
    std::shared_ptr<GameNetwork::AccountInfo> accountInfo, SpritesPtr diamondStacks, SpritesPtr coinStacks,
    SpritesPtr items, SpritesPtr payments,
    std::shared_ptr<ConfirmPurchaseDialogPresenter> confirmPurchaseDialogPresenter)
    : simpleTipViewPresenter_(std::move(simpleTipViewPresenter)),
      goodsBuyer_(std::move(goodsBuyer)),
      localizationTextHandler_(std::move(localizationTextHandler)),
      storeIAPHandler_(std::move(storeIAPHandler)),
      purchasedHistory_(std::move(purchasedHistory)),
      networkConnectionPresenter_(std::move(networkConnectionPresenter)),
      purchaseProductLimiter_(std::move(purchaseProductLimiter)),
      purchaseProductLimitHolder_(std::move(purchaseProductLimitHolder)),
      accountInfo_(std::move(accountInfo)),
      diamondStacks_(std::move(diamondStacks)),
      coinStacks_(std::move(coinStacks)),
      items_(std::move(items)),
      payments_(std::move(payments)),
      confirmPurchaseDialogPresenter_(std::move(confirmPurchaseDialogPresenter)) {}

void StoreItemQueryPresenter::OpenItemDisplay(const GameNetwork::ItemObject& item,
                                              GameNetwork::StoreEnum storeEnum) {
  storeEnum_ = storeEnum;
  // Asked before the dialog is touched, so a refused row shows the tip and nothing else.
  if (!goodsBuyer_->CanBuyFromGame(item)) {
    simpleTipViewPresenter_->SetTitle(localizationTextHandler_->GetTextByKey("CreditIsNotSufficient"));
    simpleTipViewPresenter_->Open();
    return;
  }
  confirmPurchaseDialogPresenter_->BuildContent(
      {{StoreRowPicture(item.ImageID, *diamondStacks_, *coinStacks_, *items_), item.Name}});
  // The item is captured by value: the parameter may refer into the caller's catalogue, which can
  // change before the player presses confirm.
  confirmPurchaseDialogPresenter_->RegisterOnClickConfirmButton([this, item] { Confirm_(item); });
  // The store's name serves as the localization key of the title.
  confirmPurchaseDialogPresenter_->SetTitle(
      localizationTextHandler_->GetTextByKey(std::string(GameNetwork::StoreEnumName(storeEnum))));
  confirmPurchaseDialogPresenter_->SetCurrencyAmount(StorePriceText(item));
  confirmPurchaseDialogPresenter_->SetCurrencySprite(payments_->GetSprite(item.PaymentType));
  confirmPurchaseDialogPresenter_->Show();
}

// Only hides the dialog; a purchase already started is not stopped here.
void StoreItemQueryPresenter::Close() { confirmPurchaseDialogPresenter_->Hide(); }

// The limit is asked here and not on opening, so the answer is that of the moment of confirming.
void StoreItemQueryPresenter::Confirm_(const GameNetwork::ItemObject& item) {
  const PurchaseLimitState limit =
      purchaseProductLimiter_->GetProductLimitState(item.GoodsID, PurchaseLimitType::NormalGoods);
  // Both conditions are needed to refuse: goods without a limit never reach the second question,
  // and limited goods that may still be bought go on.
  if (limit.IsProductLimit &&
      !purchaseProductLimitHolder_->IsProductEnablePurchase(item.GoodsID, PurchaseLimitType::NormalGoods)) {
    simpleTipViewPresenter_->SetTitle("Cannot purchase this goods today.");
    simpleTipViewPresenter_->Open();
    confirmPurchaseDialogPresenter_->Hide();
    return;
  }
  if (item.PaymentType != 0) {
    Buy_(item, "");
    return;
  }
  // Nothing goes to goodsBuyer_ until the store hands back a receipt. The dialog stays up until
  // then, because it is Buy_ that hides it.
  storeIAPHandler_->PurchaseProduct(StoreIAPProductType::Diamond, item.GoodsID,
                                    [this, item](const std::string& receipt) {
                                      networkConnectionPresenter_->HideConnectingPanel();
                                      RecordPurchasedData entry;
                                      entry.purchaseType = static_cast<int>(RecordPurchasedType::Diamond);
                                      entry.goodsId = std::to_string(item.GoodsID);
                                      // Written before Buy_, so that the receipt is on record if
                                      // the request gets no answer, and so that Bought_ has an
                                      // entry to remove on success.
                                      purchasedHistory_->RecordPurchasedProduct(entry, receipt);
                                      Buy_(item, receipt);
                                    });
}

void StoreItemQueryPresenter::Buy_(const GameNetwork::ItemObject& item, const std::string& receipt) {
  // Registered before the request is sent, so that even an answer arriving within BuyGoods finds
  // its handler.
  goodsBuyer_->RegisterOnPurchasedCreditItemSuccess([this, item] { Bought_(item); });
  goodsBuyer_->BuyGoods(item, receipt);
  confirmPurchaseDialogPresenter_->Hide();
}

void StoreItemQueryPresenter::Bought_(const GameNetwork::ItemObject& item) {
  // Mirrors the branch in Confirm_: only type 0 wrote an entry, so a removal for another type
  // would take one left by a different purchase.
  if (item.PaymentType == 0) purchasedHistory_->RemoveFirstPurchasedProduct();
  purchaseProductLimitHolder_->DecreasePurchaseAmount(item.GoodsID, PurchaseLimitType::NormalGoods);
  // Comes last so that a listener redrawing the remaining purchases runs after the count was
  // lowered. The balance is read now, not when the purchase began.
  onSuccessPurchaseCredit_.Invoke(accountInfo_->CurrentCredits);
}

ENGINE_DI_FACTORY(StoreItemQueryPresenter)

}  // namespace GameLogic::IAPSystem

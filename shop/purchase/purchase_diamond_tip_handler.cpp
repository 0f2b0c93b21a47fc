/*
 * Offers a diamond pack to cover a cost and carries the purchase through. OpenPurchaseUI asks for
 * the contents of the listed packs; once they are found, Offer_ picks a pack and fills the tip,
 * whose buy button runs Purchase_. There the receipt is recorded locally, the goods are requested
 * with it, and a record is removed when that request succeeds.
 */
#include "shop/purchase_diamond_tip_handler.h"

#include <fmt/format.h>

#include <string>

#include "engine/container/factory.h"
#include "framework/localization/localization_text_handler.h"
#include "framework/logging/game_logger.h"
#include "network/account/account_info.h"
#include "network/serverdata/persistent_data_steps.h"
#include "shop/goods_content_protocol_finder.h"
#include "shop/localdata/shop_records.h"
#include "shop/purchase/purchase_item_tip_presenter.h"
#include "shop/purchase/store_iap.h"
#include "shop/purchase/store_iap_product_table.h"
#include "shop/store/goods_buyer_procedure_requester.h"
#include "shop/store/store_row_texts.h"
#include "ui/currency/stack_sprite.h"
#include "ui/network/network_connection_presenter.h"
#include "ui/tips/tip_presenters.h"

namespace GameLogic::IAPSystem {

using GameNetwork::StoreEnum;

namespace {
constexpr int kGoodsDiamond = 0;  // the goods-content type of diamonds
}  // namespace

PurchaseDiamondTipHandler::PurchaseDiamondTipHandler(
    std::shared_ptr<PurchaseItemTipPresenter> purchaseItemTipPresenter,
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
    std::shared_ptr<GetGoodsContentProtocolHolder> goodsContents)
    : purchaseItemTipPresenter_(std::move(purchaseItemTipPresenter)),
      accountInfo_(std::move(accountInfo)),
      storeInfo_(std::move(storeInfo)),
      stackDiamondSpriteGetter_(std::move(stackDiamondSpriteGetter)),
      storeIAPHandler_(std::move(storeIAPHandler)),
      goodsBuyer_(std::move(goodsBuyer)),
      purchasedHistory_(std::move(purchasedHistory)),
      simpleTipViewPresenter_(std::move(simpleTipViewPresenter)),
      localizationTextHandler_(std::move(localizationTextHandler)),
      networkConnectionPresenter_(std::move(networkConnectionPresenter)),
      goodsContentFinder_(std::move(goodsContentFinder)),
      goodsContents_(std::move(goodsContents)) {}

void PurchaseDiamondTipHandler::SetUp() {
  // Wired once, as cancelling is the same for every pack; the buy action depends on the pack and
  // is registered with each offer.
  purchaseItemTipPresenter_->RegisterOnCancelButtonClickEvent([this] { purchaseItemTipPresenter_->Hide(); });
}

void PurchaseDiamondTipHandler::OpenPurchaseUI(int consumeDiamondAmount) {
  const auto& packs = storeInfo_->GetStoreItems(StoreEnum::Diamond);
  // With nothing to sell, the player gets a plain tip instead of the offer, and no contents are
  // asked for.
  if (packs.empty()) {
    Logging::GameLogger::Log(Logging::LogLevelEnum::Error, "The Diamond page has no pack to offer.");
    simpleTipViewPresenter_->SetTitle(localizationTextHandler_->GetTextByKey("CreditIsNotSufficient"));
    simpleTipViewPresenter_->Open();
    return;
  }
  std::vector<int> goodsIds;
  for (const auto& pack : packs) goodsIds.push_back(pack.GoodsID);
  // Registered before the search starts, so that a search finishing at once is still heard. The
  // amount is captured by value because the action may run after this method has returned.
  findSubscription_ = goodsContentFinder_->RegisterOnFindFinishedEvent(
      [this, consumeDiamondAmount] { Offer_(consumeDiamondAmount); });
  goodsContentFinder_->FindGoodsContentOf(goodsIds);
}

int PurchaseDiamondTipHandler::DiamondsOf_(const GameNetwork::ItemObject& item) const {
  const GameNetwork::GoodsContent* content = goodsContents_->GetContent(item.GoodsID);
  // Unknown contents and contents of another type both count as 0 diamonds, so such a pack is
  // passed over while the shortfall is positive.
  if (content == nullptr || content->Type != kGoodsDiamond) {
    Logging::GameLogger::Log(Logging::LogLevelEnum::Error,
                             fmt::format("Diamond pack {} gives no diamonds.", item.GoodsID));
    return 0;
  }
  return content->Number;
}

void PurchaseDiamondTipHandler::Offer_(int consumeDiamondAmount) {
  // One answer serves one request; dropping the subscription keeps a later search from opening the
  // offer again.
  findSubscription_.Reset();
  const auto& packs = storeInfo_->GetStoreItems(StoreEnum::Diamond);
  if (packs.empty()) return;  // the catalogue changed while the contents were asked for
  // A cost of 500 with 120 diamonds in hand leaves a shortfall of 380. From packs of 100, 300 and
  // 980 the loop takes 980, the first that covers it. The scan follows the catalogue's order, so
  // the first match is the smallest only if the packs are listed in ascending order.
  const int shortfall = consumeDiamondAmount - accountInfo_->CurrentDiamonds;
  // The fallback when no pack covers the shortfall: the last one listed. The list is known not to
  // be empty here, which back() needs.
  const GameNetwork::ItemObject* offered = &packs.back();
  for (const auto& pack : packs) {
    if (DiamondsOf_(pack) >= shortfall) {
      offered = &pack;
      break;
    }
  }
  // Copied because the pointer leads into the catalogue's list, while the buy button may be
  // pressed much later, when that list may have changed.
  const GameNetwork::ItemObject item = *offered;
  const int diamonds = DiamondsOf_(item);
  purchaseItemTipPresenter_->SetTitleText(localizationTextHandler_->GetTextByKey("Ask_PurchaseDiamond"));
  purchaseItemTipPresenter_->SetItemSprite(stackDiamondSpriteGetter_->GetStackDiamondSprite(diamonds));
  purchaseItemTipPresenter_->SetCurrencyAmount(diamonds);
  purchaseItemTipPresenter_->SetItemName(item.Name);
  // Registered anew with each offer, so the button buys the pack now on show.
  purchaseItemTipPresenter_->RegisterOnPurchaseButtonClickEvent([this, item] { Purchase_(item); });
  purchaseItemTipPresenter_->Show();
}

void PurchaseDiamondTipHandler::Purchase_(const GameNetwork::ItemObject& item) {
  // The callback takes its own copy of the item, since the parameter is a reference and the
  // receipt may arrive after this call has ended.
  storeIAPHandler_->PurchaseProduct(
      StoreIAPProductType::Diamond, item.GoodsID, [this, item](const std::string& receipt) {
        networkConnectionPresenter_->HideConnectingPanel();
        RecordPurchasedData entry;
        entry.purchaseType = static_cast<int>(RecordPurchasedType::Diamond);
        entry.goodsId = std::to_string(item.GoodsID);
        // Recorded before the goods are requested, so the receipt is still on record if that
        // request does not succeed.
        purchasedHistory_->RecordPurchasedProduct(entry, receipt);
        // Set before BuyGoods so that a success reported at once is not missed. The record is
        // removed only here, on success.
        goodsBuyer_->RegisterOnPurchasedCreditItemSuccess([this] {
          purchasedHistory_->RemoveFirstPurchasedProduct();
          simpleTipViewPresenter_->SetTitle(
              FillFirstPlaceholder(localizationTextHandler_->GetTextByKey("PurchaseSuccess_1"),
                                   localizationTextHandler_->GetTextByKey("Diamond")));
          simpleTipViewPresenter_->Open();
        });
        goodsBuyer_->BuyGoods(item, receipt);
        // The offer is hidden without waiting for the success action; the outcome is shown by the
        // separate simple tip.
        purchaseItemTipPresenter_->Hide();
      });
}

ENGINE_DI_FACTORY(PurchaseDiamondTipHandler)

}  // namespace GameLogic::IAPSystem

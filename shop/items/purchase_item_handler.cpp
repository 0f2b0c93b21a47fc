/*
 * Runs the purchase tip for one item from opening to payment. Opening looks up the shop row, hands
 * the tip a buy action bound to a copy of that row, fills in its texts and pictures, and shows it.
 * Pressing purchase compares the player's diamonds with the row's price and either reports the
 * shortage or sends the order. The success message closes the tip.
 */
#include "shop/items/purchase_item_handler.h"

#include "engine/container/factory.h"
#include "framework/localization/localization_text_handler.h"
#include "network/account/account_info.h"
#include "network/serverdata/persistent_data_steps.h"
#include "petroom/holders/touch_screen_switcher.h"
#include "shop/items/item_info_bag_handler.h"
#include "shop/purchase/purchase_item_tip_presenter.h"
#include "shop/store/goods_buyer_procedure_requester.h"
#include "shop/store/store_row_texts.h"
#include "ui/tips/tip_presenters.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::IAPSystem {

namespace {
constexpr int kDiamondPayment = 1;  // the payment icon of diamonds
}

PurchaseItemHandler::PurchaseItemHandler(
    std::shared_ptr<PurchaseItemTipPresenter> purchaseItemTipPresenter,
    std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher,
    std::shared_ptr<GameNetwork::IGetStoreInfoProtocolHolder> getStoreInfoProtocolHolder,
    std::shared_ptr<GameUI::SpriteWareHouse> itemSpriteWareHouse,
    std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
    std::shared_ptr<GameUI::SpriteWareHouse> storePaymentSpriteWareHouse,
    std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
    std::shared_ptr<GoodsBuyerProcedureRequester> goodsBuyerProcedureRequester,
    std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter)
    : purchaseItemTipPresenter_(std::move(purchaseItemTipPresenter)),
      touchScreenSwitcher_(std::move(touchScreenSwitcher)),
      getStoreInfoProtocolHolder_(std::move(getStoreInfoProtocolHolder)),
      itemSpriteWareHouse_(std::move(itemSpriteWareHouse)),
      localizationTextHandler_(std::move(localizationTextHandler)),
      storePaymentSpriteWareHouse_(std::move(storePaymentSpriteWareHouse)),
      accountInfo_(std::move(accountInfo)),
      goodsBuyerProcedureRequester_(std::move(goodsBuyerProcedureRequester)),
      simpleTipViewPresenter_(std::move(simpleTipViewPresenter)) {}

void PurchaseItemHandler::OpenPurchaseNotEnoughItemTip(GameNetwork::ItemEnum itemType) {
  // The row is a local copy, and the lambda below copies it again, because the button is pressed
  // after this method has returned. The lambda also holds a plain this, so the handler must
  // outlive the action registered in the tip.
  const GameNetwork::ItemObject row = getStoreInfoProtocolHolder_->GetInteractiveItem(itemType);
  purchaseItemTipPresenter_->RegisterOnPurchaseButtonClickEvent([this, row] { Buy_(row); });
  purchaseItemTipPresenter_->SetTitleText(localizationTextHandler_->GetTextByKey("Ask_PurchaseItem"));
  purchaseItemTipPresenter_->SetItemSprite(itemSpriteWareHouse_->GetSprite(static_cast<int>(itemType)));
  purchaseItemTipPresenter_->SetCurrencySprite(storePaymentSpriteWareHouse_->GetSprite(kDiamondPayment));
  purchaseItemTipPresenter_->SetItemName(row.Name);
  purchaseItemTipPresenter_->SetCurrencyAmount(StorePriceAmount(row));
  purchaseItemTipPresenter_->Show();
  touchScreenSwitcher_->CloseTouch();
}

void PurchaseItemHandler::Buy_(const GameNetwork::ItemObject& row) {
  // The balance is read at the press, not when the tip opened, so diamonds gained or spent in
  // between count. Only a smaller balance is refused: with a price amount of 30, 29 diamonds stop
  // here and 30 go on to the order.
  if (accountInfo_->CurrentDiamonds < StorePriceAmount(row)) {
    simpleTipViewPresenter_->SetTitle(localizationTextHandler_->GetTextByKey("CreditIsNotSufficient"));
    simpleTipViewPresenter_->Open();
    return;
  }
  goodsBuyerProcedureRequester_->BuyGoods(row, "");
  // Captures the name by value because row refers to the copy inside the tip's button action,
  // which the next opening may replace before the answer arrives.
  goodsBuyerProcedureRequester_->RegisterOnPurchasedCreditItemSuccess([this, name = row.Name] {
    simpleTipViewPresenter_->SetTitle(
        FillFirstPlaceholder(localizationTextHandler_->GetTextByKey("PurchaseSuccess_1"), name));
    simpleTipViewPresenter_->Open();
    purchaseItemTipPresenter_->Hide();
  });
}

ENGINE_DI_FACTORY(PurchaseItemHandler)

}  // namespace GameLogic::IAPSystem

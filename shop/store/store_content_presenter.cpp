/*
 * Draws one store's catalogue rows onto the page list and answers the two buttons of each row.
 * ShowStoreOf remembers the store, has the view build the rows and fills them by index. A press
 * comes back later with that index, and BuyItem_ or ExplainItem_ looks the row up again in the
 * catalogue of storeEnum_. Buying is handed on to StoreItemQueryPresenter, while the info button
 * fills the explanation tip from here.
 */
#include "shop/store/store_content_presenter.h"

#include "engine/container/factory.h"
#include "framework/localization/localization_text_handler.h"
#include "network/serverdata/persistent_data_steps.h"
#include "shop/definitions/purchase_limit_setting_table.h"
#include "shop/localdata/shop_records.h"
#include "shop/store/store_row_texts.h"
#include "shop/store_item_query_presenter.h"
#include "shop/store_sprite_tags.h"
#include "shop/views/composite_store_content_view.h"
#include "shop/views/store_content_view.h"
#include "ui/items/sprite_store_tags.h"
#include "ui/tips/item_tip_presenters.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::IAPSystem {

// The four sprite lists have one type, so a swap would still compile: coins come before diamonds
// here, while StoreItemQueryPresenter takes diamonds first.
StoreContentPresenter::StoreContentPresenter(
    std::shared_ptr<GameNetwork::IGetStoreInfoProtocolHolder> storeInfo, SpritesPtr payments,
    SpritesPtr coinStacks, SpritesPtr diamondStacks, SpritesPtr items,
    std::shared_ptr<CompositeStoreContentView> view,
    std::shared_ptr<StoreItemQueryPresenter> storeItemQueryPresenter,
    std::shared_ptr<GameUI::ItemExplanationTipViewPresenter> explanation,
    std::shared_ptr<PurchaseLimitSettingTable> limits, std::shared_ptr<IPurchaseProductLimitHolder> remains,
    std::shared_ptr<GameFramework::LocalizationTextHandler> texts)
    : storeInfo_(std::move(storeInfo)),
      payments_(std::move(payments)),
      coinStacks_(std::move(coinStacks)),
      diamondStacks_(std::move(diamondStacks)),
      items_(std::move(items)),
      view_(std::move(view)),
      storeItemQueryPresenter_(std::move(storeItemQueryPresenter)),
      explanation_(std::move(explanation)),
      limits_(std::move(limits)),
      remains_(std::move(remains)),
      texts_(std::move(texts)) {}

void StoreContentPresenter::ShowStoreOf(GameNetwork::StoreEnum store) {
  storeEnum_ = store;
  const std::vector<GameNetwork::ItemObject>& rows = storeInfo_->GetStoreItems(store);
  const int count = static_cast<int>(rows.size());
  // Has to come before the loop: it replaces the previous page's rows with count new ones, which
  // GetByIndex then hands out.
  view_->Produce(store, count);
  view_->Open();
  view_->SetSlogan(storeInfo_->GetStoreSlogan(store));
  // The old entries belong to rows that Produce has just removed; without this the vector would
  // grow with every showing.
  rowSubscriptions_.clear();
  for (int i = 0; i < count; ++i) {
    const GameNetwork::ItemObject& item = rows[static_cast<std::size_t>(i)];
    StoreContentView& row = view_->GetByIndex(i);
    // The handlers keep the row's position, not the item, so a press reads the catalogue as it is
    // then. They don't own this, so they may run only while the presenter lives.
    rowSubscriptions_.push_back(row.RegisterOnPressBuyButton([this, i] { BuyItem_(i); }));
    rowSubscriptions_.push_back(row.RegisterOpenStoreInfoAction([this, i] { ExplainItem_(i); }));
    row.SetConsumedAmount(StorePriceText(item));
    row.SetItemAmount(item.Name);
    row.SetPaymentSprite(payments_->GetSprite(item.PaymentType));
    row.SetDiscountAmount(item);
    row.SetStoreItemSprite(PictureOf_(item.ImageID));
    row.SetRemainAmount(RemainTimesText(*texts_, *limits_, *remains_, item.GoodsID));
  }
}

void StoreContentPresenter::Close() {
  view_->Hide();
  explanation_->Hide();
  storeItemQueryPresenter_->Close();
}

Engine::Sprite StoreContentPresenter::PictureOf_(int imageId) const {
  return StoreRowPicture(imageId, *diamondStacks_, *coinStacks_, *items_);
}

void StoreContentPresenter::BuyItem_(int index) {
  const auto& rows = storeInfo_->GetStoreItems(storeEnum_);
  if (index >= static_cast<int>(rows.size())) return;  // the catalogue changed under the page
  storeItemQueryPresenter_->OpenItemDisplay(rows[static_cast<std::size_t>(index)], storeEnum_);
}

void StoreContentPresenter::ExplainItem_(int index) {
  const auto& rows = storeInfo_->GetStoreItems(storeEnum_);
  // With 5 rows drawn and 3 left in the catalogue, a press on index 3 or 4 does nothing.
  if (index >= static_cast<int>(rows.size())) return;
  const GameNetwork::ItemObject& item = rows[static_cast<std::size_t>(index)];
  // One tip serves all rows, so it is emptied before the new row's texts and picture go in.
  explanation_->ClearContents();
  explanation_->SetTitle(item.Name);
  explanation_->SetDescription(item.Description);
  explanation_->SetItemSprite(PictureOf_(item.ImageID));
  explanation_->Show();
}

ENGINE_DI_FACTORY(StoreContentPresenter)
ENGINE_DI_FACTORY(CoinPagePresenter)
ENGINE_DI_FACTORY(DiamondPagePresenter)

}  // namespace GameLogic::IAPSystem

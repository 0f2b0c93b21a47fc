/*
 * Runs a store page in two halves: a view that lays item rows out in a grid, and a presenter that
 * fills them from the catalogue and answers presses. ShowStore records the page, has the view
 * build one row per item, binds each row's texts, sprites and handlers, and then shows the screen.
 * Row handlers carry just an index, and the item is looked up again when the press comes. Tab
 * presses go out to a listener registered by the owner. SetUp must run before ShowStore, since it
 * measures the row size and wires the buttons.
 */
#include "slotgame/shell/game_system_store.h"

#include <fmt/format.h>

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/audio/audio_players.h"
#include "framework/localization/localization_text_handler.h"
#include "framework/logging/game_logger.h"
#include "framework/toolkit/object_checker.h"
#include "network/serverdata/persistent_data_steps.h"
#include "shop/definitions/purchase_limit_setting_table.h"
#include "shop/localdata/shop_records.h"
#include "shop/store/store_row_texts.h"
#include "shop/store_item_query_presenter.h"
#include "shop/store_sprite_tags.h"
#include "shop/views/store_content_view.h"
#include "slotgame/currency/game_currency_displayer.h"
#include "ui/items/sprite_store_tags.h"
#include "ui/tips/item_tip_presenters.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::GameSystem {

using GameFramework::ObjectChecker;
using GameFramework::Audio::SoundClip;

namespace {
// The template's sizes rest on this too: contentRect_ is 720 wide, three rows of 240, so a change
// here needs a matching width there.
constexpr int kColumns = 3;
}

// Takes the size of one row from contentViewTransform, so ProduceStoreContent depends on this
// having run: with the sizes still at 0 every row would land on the same spot.
void GameSystemStoreView::SetUpHook_() {
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(parts_.contentViewTransform);
  ObjectChecker::CheckNull(parts_.contentRect);
  ObjectChecker::CheckNull(parts_.coinButton);
  ObjectChecker::CheckNull(parts_.diamondButton);
  ObjectChecker::CheckNull(parts_.exitButton);
  const Engine::Vector2 rowSize = parts_.contentViewTransform->SizeDelta();
  productElementWidth_ = rowSize.x;
  productElementHeight_ = rowSize.y;
  parts_.coinButton->SetUp();
  parts_.diamondButton->SetUp();
  parts_.exitButton->SetUp();
  Hide();
}

Engine::Subscription GameSystemStoreView::RegisterOnPressCoinButtonEvent(std::function<void()> action) {
  return parts_.coinButton->RegisterOnClick(std::move(action));
}

Engine::Subscription GameSystemStoreView::RegisterOnPressDiamondButtonEvent(std::function<void()> action) {
  return parts_.diamondButton->RegisterOnClick(std::move(action));
}

Engine::Subscription GameSystemStoreView::RegisterOnPressExitButtonEvent(std::function<void()> action) {
  return parts_.exitButton->RegisterOnClick(std::move(action));
}

void GameSystemStoreView::SetCoinButtonSprite(const Engine::Sprite& sprite) {
  parts_.coinButton->SetSprite(sprite);
}

void GameSystemStoreView::SetDiamondButtonSprite(const Engine::Sprite& sprite) {
  parts_.diamondButton->SetSprite(sprite);
}

// Throws away the old rows and lays out count new ones, left to right and then down. The rows are
// still unfilled afterwards; the presenter fetches each through GetByIndex and binds it.
void GameSystemStoreView::ProduceStoreContent(int count) {
  Engine::Transform& content = *parts_.contentRect;
  // Counting down keeps the remaining indexes valid even if a destroyed child leaves the list at
  // once.
  for (int i = content.ChildCount() - 1; i >= 0; --i) content.GetChild(i).GetGameObject().Destroy();
  spawnContentViews_.clear();
  // Truncating division: no rows still take one row's height.
  const int rows = (count - 1) / kColumns + 1;
  const Engine::Vector2 size = parts_.contentRect->SizeDelta();
  // The height follows the rows, the width stays. With rows 300 high, 7 items give (7 - 1) / 3 + 1
  // = 3 rows and a height of 900.
  parts_.contentRect->SetSizeDelta({size.x, static_cast<float>(rows) * productElementHeight_});
  for (int i = 0; i < count; ++i) {
    Engine::GameObject& row = parts_.storeContentView.Instantiate(content.GetGameObject());
    row.SetName(fmt::format("StoreContentView{}", i));
    auto* view = row.GetComponent<IAPSystem::StoreContentView>();
    ObjectChecker::CheckNull(view);
    // The first column sits one row width left of the content's origin.
    const float x = static_cast<float>(i % kColumns) * productElementWidth_ - productElementWidth_;
    // y falls by one row height per full line. With rows of 240 by 300, i = 4 gives x = 1 * 240 -
    // 240 = 0 and y = -300, the middle of the second line.
    const float y = -static_cast<float>(i / kColumns) * productElementHeight_;
    row.GetTransform().SetLocalPosition({x, y, 0.0f});
    row.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&row.GetTransform()))
      rect->SetAnchoredPosition({x, y});
    view->SetUp();
    spawnContentViews_.emplace_back(view);
  }
}

// at() throws std::out_of_range for an index past the last row, and for a negative one too, as the
// cast turns it into a huge value. The reference is good until the next ProduceStoreContent.
IAPSystem::StoreContentView& GameSystemStoreView::GetByIndex(int index) {
  return *spawnContentViews_.at(static_cast<std::size_t>(index)).Get();
}

void GameSystemStoreView::PlayHideSound() {
  if (gameSoundPlayer_) gameSoundPlayer_->Play(SoundClip::No);
}

void GameSystemStoreView::PlayClickPageSound() {
  if (gameSoundPlayer_) gameSoundPlayer_->Play(SoundClip::Icon);
}

Engine::ObjectTemplate GameSystemStoreViewTemplate() {
  return Engine::ObjectTemplate("GameSystemStoreView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<GameSystemStoreView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    GameSystemStoreView::Parts parts;
    parts.storeContentView = IAPSystem::StoreContentViewTemplate();
    parts.coinButton = GameUI::CreateUIButton(object, "coinButton_");
    parts.diamondButton = GameUI::CreateUIButton(object, "diamondButton_");
    parts.exitButton = GameUI::CreateUIButton(object, "exitButton_");
    parts.contentViewTransform =
        object.CreateChild("contentViewTransform_").AddComponent<Engine::RectTransform>();
    parts.contentViewTransform->SetSizeDelta({240.0f, 300.0f});
    parts.contentRect = object.CreateChild("contentRect_").AddComponent<Engine::RectTransform>();
    parts.contentRect->SetSizeDelta({720.0f, 300.0f});
    view->SetParts(std::move(parts));
  });
}

// The last six parameters share one type, so a swapped pair still compiles: their order here must
// match the tagged Sprites entries of Inject.
GameSystemStorePresenter::GameSystemStorePresenter(
    std::shared_ptr<IGameSystemStoreView> view,
    std::shared_ptr<GameNetwork::IGetStoreInfoProtocolHolder> storeInfoHolder,
    std::shared_ptr<IAPSystem::StoreItemQueryPresenter> storeItemQueryPresenter,
    std::shared_ptr<GameUI::ItemExplanationTipViewPresenter> explanationPresenter,
    std::shared_ptr<GameFramework::LocalizationTextHandler> localization,
    std::shared_ptr<LittlePirrinGame::GameCurrencyDisplayer> currencyDisplayer,
    std::shared_ptr<IAPSystem::PurchaseLimitSettingTable> purchaseLimitSettingTable,
    std::shared_ptr<IAPSystem::IPurchaseProductLimitHolder> purchaseProductLimitHolder,
    SpritesPtr paymentSprites, SpritesPtr diamondStackSprites, SpritesPtr coinStackSprites,
    SpritesPtr itemSprites, SpritesPtr selectedTabSprites, SpritesPtr unselectedTabSprites)
    : view_(Engine::ComponentHandle<IGameSystemStoreView>::From(std::move(view))),
      storeInfoHolder_(std::move(storeInfoHolder)),
      storeItemQueryPresenter_(std::move(storeItemQueryPresenter)),
      explanationPresenter_(std::move(explanationPresenter)),
      localization_(std::move(localization)),
      currencyDisplayer_(std::move(currencyDisplayer)),
      purchaseLimitSettingTable_(std::move(purchaseLimitSettingTable)),
      purchaseProductLimitHolder_(std::move(purchaseProductLimitHolder)),
      paymentSprites_(Engine::ComponentHandle<SpriteWareHouse>::From(std::move(paymentSprites))),
      diamondStackSprites_(Engine::ComponentHandle<SpriteWareHouse>::From(std::move(diamondStackSprites))),
      coinStackSprites_(Engine::ComponentHandle<SpriteWareHouse>::From(std::move(coinStackSprites))),
      itemSprites_(Engine::ComponentHandle<SpriteWareHouse>::From(std::move(itemSprites))),
      selectedTabSprites_(Engine::ComponentHandle<SpriteWareHouse>::From(std::move(selectedTabSprites))),
      unselectedTabSprites_(Engine::ComponentHandle<SpriteWareHouse>::From(std::move(unselectedTabSprites))) {
}

// The view goes first, so its buttons are set up by the time handlers are registered on them. Old
// subscriptions are dropped before new ones are taken, so a second call does not pile up handles.
void GameSystemStorePresenter::SetUp() {
  view_->SetUp();
  viewSubscriptions_.clear();
  viewSubscriptions_.push_back(
      view_->RegisterOnPressCoinButtonEvent([this] { PressTab_(onPressCoinButtonEvent_); }));
  viewSubscriptions_.push_back(
      view_->RegisterOnPressDiamondButtonEvent([this] { PressTab_(onPressDiamondButtonEvent_); }));
  viewSubscriptions_.push_back(view_->RegisterOnPressExitButtonEvent([this] { Exit_(); }));
}

// ProduceContents_ reads storeEnum_, so the page is stored first; the rows are complete before the
// view is shown.
void GameSystemStorePresenter::ShowStore(StoreEnum page) {
  storeEnum_ = page;
  ProduceContents_();
  view_->Show();
  currencyDisplayer_->EnterGameSystemStore();
}

Engine::Subscription GameSystemStorePresenter::RegisterOnSuccessPurchaseCreditEvent(
    std::function<void(int)> action) {
  return storeItemQueryPresenter_->RegisterOnSuccessPurchaseCreditEvent(std::move(action));
}

void GameSystemStorePresenter::ProduceContents_() {
  const std::vector<GameNetwork::ItemObject>& items = storeInfoHolder_->GetStoreItems(storeEnum_);
  const int count = static_cast<int>(items.size());
  view_->ProduceStoreContent(count);
  rowSubscriptions_.clear();
  for (int i = 0; i < count; ++i) {
    const GameNetwork::ItemObject& item = items[static_cast<std::size_t>(i)];
    IAPSystem::StoreContentView& row = view_->GetByIndex(i);
    // Only the index is captured, not the item, since the catalogue may change while the row is on
    // screen; BuyItem_ and ExplainItem_ look the item up again and check the range.
    rowSubscriptions_.push_back(row.RegisterOnPressBuyButton([this, i] { BuyItem_(i); }));
    rowSubscriptions_.push_back(row.RegisterOpenStoreInfoAction([this, i] { ExplainItem_(i); }));
    row.SetConsumedAmount(PriceText_(item));
    row.SetItemAmount(item.Name);
    row.SetPaymentSprite(paymentSprites_->GetSprite(item.PaymentType));
    row.SetDiscountAmount(item);
    row.SetStoreItemSprite(PictureOf_(item.ImageID));
    row.SetRemainAmount(RemainText_(item));
  }
}

std::string GameSystemStorePresenter::PriceText_(const GameNetwork::ItemObject& item) const {
  return IAPSystem::StorePriceText(item);
}

// Used by the rows and by the explanation tip, so both take an item's picture from the same three
// sprite stores.
Engine::Sprite GameSystemStorePresenter::PictureOf_(int imageId) const {
  return IAPSystem::StoreRowPicture(imageId, *diamondStackSprites_, *coinStackSprites_, *itemSprites_);
}

std::string GameSystemStorePresenter::RemainText_(const GameNetwork::ItemObject& item) const {
  return IAPSystem::RemainTimesText(*localization_, *purchaseLimitSettingTable_, *purchaseProductLimitHolder_,
                                    item.GoodsID);
}

// index comes from the loop in ProduceContents_, so it is never negative and only the upper end is
// checked. The current page goes along with the item.
void GameSystemStorePresenter::BuyItem_(int index) {
  const auto& items = storeInfoHolder_->GetStoreItems(storeEnum_);
  if (index >= static_cast<int>(items.size())) return;  // the catalogue changed under the page
  storeItemQueryPresenter_->OpenItemDisplay(items[static_cast<std::size_t>(index)], storeEnum_);
}

void GameSystemStorePresenter::ExplainItem_(int index) {
  const auto& items = storeInfoHolder_->GetStoreItems(storeEnum_);
  if (index >= static_cast<int>(items.size())) return;
  const GameNetwork::ItemObject& item = items[static_cast<std::size_t>(index)];
  // One tip presenter serves all rows, so it is cleared before the next item's texts go in.
  explanationPresenter_->ClearContents();
  explanationPresenter_->SetTitle(item.Name);
  explanationPresenter_->SetDescription(item.Description);
  explanationPresenter_->SetItemSprite(PictureOf_(item.ImageID));
  explanationPresenter_->Show();
}

// The listener runs first because it may call ShowStore and change storeEnum_, which MarkTabs_
// then reads; marking earlier would highlight the page being left.
void GameSystemStorePresenter::PressTab_(const Engine::SingleListener<>& tabEvent) {
  tabEvent.Invoke();
  view_->PlayClickPageSound();
  MarkTabs_();
}

// Both tabs are first given the unselected sprite, then the current page's tab gets the selected
// one over it. The sprites are keyed by the numeric value of StoreEnum.
void GameSystemStorePresenter::MarkTabs_() {
  view_->SetCoinButtonSprite(unselectedTabSprites_->GetSprite(static_cast<int>(StoreEnum::Coin)));
  view_->SetDiamondButtonSprite(unselectedTabSprites_->GetSprite(static_cast<int>(StoreEnum::Diamond)));
  const Engine::Sprite& selected = selectedTabSprites_->GetSprite(static_cast<int>(storeEnum_));
  if (storeEnum_ == StoreEnum::Coin) view_->SetCoinButtonSprite(selected);
  if (storeEnum_ == StoreEnum::Diamond) view_->SetDiamondButtonSprite(selected);
}

// Hides the view but keeps its rows and their subscriptions; the next ShowStore replaces them.
void GameSystemStorePresenter::Exit_() {
  view_->Hide();
  view_->PlayHideSound();
  currencyDisplayer_->HideAllCurrency();
}

ENGINE_DI_FACTORY(GameSystemStorePresenter)

}  // namespace GameLogic::GameSystem

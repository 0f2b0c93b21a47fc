/*
 * Declares the presenter that fills the page list with one store's rows, and the thin navigation
 * pages in front of it. A page type fixes its store at compile time: opening it calls ShowStoreOf
 * with that store, closing it calls the presenter's Close. The page holds nothing but the
 * presenter; the store last shown and the button subscriptions live there.
 */
#pragma once
// The Coin and Diamond pages: the rows of their store drawn on the one page list, each with its buy and
// info buttons.
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "network/records/store_records.h"
#include "shop/pages/store_pages.h"

namespace GameFramework {
class LocalizationTextHandler;
}
namespace GameNetwork {
class IGetStoreInfoProtocolHolder;
}
namespace GameUI {
class ItemExplanationTipViewPresenter;
class SpriteWareHouse;
struct ItemSpriteWareHouseTag;
}  // namespace GameUI

namespace GameLogic::IAPSystem {

class CompositeStoreContentView;
class IPurchaseProductLimitHolder;
class PurchaseLimitSettingTable;
class StoreItemQueryPresenter;
struct StackCoinSpriteWareHouse;
struct StackDiamondSpriteWareHouse;
struct StorePaymentSpriteWareHouse;

class StoreContentPresenter {
 public:
  // The tags tell apart lists that share the type SpriteWareHouse. They matter only when the
  // container picks the instances; the constructor receives plain SpritesPtr values.
  template <class Tag>
  using Sprites = Engine::DI::Tagged<GameUI::SpriteWareHouse, Tag>;
  using Inject =
      Engine::DI::Deps<GameNetwork::IGetStoreInfoProtocolHolder, Sprites<StorePaymentSpriteWareHouse>,
                       Sprites<StackCoinSpriteWareHouse>, Sprites<StackDiamondSpriteWareHouse>,
                       Sprites<GameUI::ItemSpriteWareHouseTag>, CompositeStoreContentView,
                       StoreItemQueryPresenter, GameUI::ItemExplanationTipViewPresenter,
                       PurchaseLimitSettingTable, IPurchaseProductLimitHolder,
                       GameFramework::LocalizationTextHandler>;
  using SpritesPtr = std::shared_ptr<GameUI::SpriteWareHouse>;
  // The parameters follow the entries of Inject one by one, so change both together.
  StoreContentPresenter(std::shared_ptr<GameNetwork::IGetStoreInfoProtocolHolder> storeInfo,
                        SpritesPtr payments, SpritesPtr coinStacks, SpritesPtr diamondStacks,
                        SpritesPtr items, std::shared_ptr<CompositeStoreContentView> view,
                        std::shared_ptr<StoreItemQueryPresenter> storeItemQueryPresenter,
                        std::shared_ptr<GameUI::ItemExplanationTipViewPresenter> explanation,
                        std::shared_ptr<PurchaseLimitSettingTable> limits,
                        std::shared_ptr<IPurchaseProductLimitHolder> remains,
                        std::shared_ptr<GameFramework::LocalizationTextHandler> texts);
  virtual ~StoreContentPresenter() = default;
  // Draws the store's rows in catalogue order under its slogan and opens the list.
  virtual void ShowStoreOf(GameNetwork::StoreEnum store);
  // Hides the list, the explanation tip and the confirm dialog.
  virtual void Close();

 private:
  Engine::Sprite PictureOf_(int imageId) const;
  // The index is the row's position when the list was drawn; at or past the end of the present
  // catalogue the press is ignored. Negative values are not tested, since the handlers pass loop
  // indices counted from 0.
  void BuyItem_(int index);
  void ExplainItem_(int index);

  std::shared_ptr<GameNetwork::IGetStoreInfoProtocolHolder> storeInfo_;
  // payments_ is looked up directly by PaymentType; the other three go to StoreRowPicture, which
  // chooses among them by ImageID.
  SpritesPtr payments_, coinStacks_, diamondStacks_, items_;
  std::shared_ptr<CompositeStoreContentView> view_;
  std::shared_ptr<StoreItemQueryPresenter> storeItemQueryPresenter_;
  std::shared_ptr<GameUI::ItemExplanationTipViewPresenter> explanation_;
  std::shared_ptr<PurchaseLimitSettingTable> limits_;
  std::shared_ptr<IPurchaseProductLimitHolder> remains_;
  std::shared_ptr<GameFramework::LocalizationTextHandler> texts_;
  // The store last given to ShowStoreOf, read again by the button handlers. Coin is only a
  // starting value, as no handler exists before ShowStoreOf has set it.
  GameNetwork::StoreEnum storeEnum_ = GameNetwork::StoreEnum::Coin;
  // Two entries per row, buy then info, so 6 rows leave 12. Declared last and therefore destroyed
  // first, while view_ still holds the list.
  std::vector<Engine::Subscription> rowSubscriptions_;
};
ENGINE_DI_FACTORY_DECL(StoreContentPresenter)

// A page of one store's rows.
template <GameNetwork::StoreEnum kStore>
class StoreRowsPage : public INavigationContent {
 public:
  using Inject = Engine::DI::Deps<StoreContentPresenter>;
  explicit StoreRowsPage(std::shared_ptr<StoreContentPresenter> content) : content_(std::move(content)) {}
  // Each opening reads the catalogue and draws the rows anew.
  void Open() override { content_->ShowStoreOf(kStore); }
  void Close() override { content_->Close(); }
  void OnUpdate(float) override {}

 private:
  std::shared_ptr<StoreContentPresenter> content_;
};

// A type of its own rather than an alias, so the container can name and make each page separately.
// The constructor and Inject are both inherited from the base.
class CoinPagePresenter : public StoreRowsPage<GameNetwork::StoreEnum::Coin> {
 public:
  using StoreRowsPage::StoreRowsPage;
};
ENGINE_DI_FACTORY_DECL(CoinPagePresenter)

class DiamondPagePresenter : public StoreRowsPage<GameNetwork::StoreEnum::Diamond> {
 public:
  using StoreRowsPage::StoreRowsPage;
};
ENGINE_DI_FACTORY_DECL(DiamondPagePresenter)

}  // namespace GameLogic::IAPSystem

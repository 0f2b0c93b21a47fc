/*
 * Declares the view interface, its scene implementation and the presenter that drives it. The
 * presenter knows the view only through IGameSystemStoreView, and names its services and sprite
 * stores for the container in Inject. The view reports presses to the presenter, which handles
 * exit itself and passes tab presses on to its own listeners. The current page lives in the
 * presenter alone; the view keeps just its parts, the row handles and the row size.
 */
#pragma once
// The in-game credit store: the coin or diamond page of the server's catalogue on the shell's canvas,
// three rows across, each handing its item to the shop's purchase.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/component_handle.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "engine/ui/sprite.h"
#include "framework/bases/views.h"
#include "network/records/store_records.h"

namespace Engine {
class RectTransform;
}
namespace GameFramework {
class LocalizationTextHandler;
}
namespace GameFramework::Audio {
class GameSoundPlayer;
}
namespace GameNetwork {
class IGetStoreInfoProtocolHolder;
}
namespace GameUI {
class ItemExplanationTipViewPresenter;
class SpriteWareHouse;
class UIButtonView;
struct ItemSpriteWareHouseTag;
struct GameSystemStoreSelectedTabSpriteTag;
struct GameSystemStoreUnselectedTabSpriteTag;
}  // namespace GameUI
namespace GameLogic::IAPSystem {
class IPurchaseProductLimitHolder;
class PurchaseLimitSettingTable;
class StoreContentView;
class StoreItemQueryPresenter;
struct StackCoinSpriteWareHouse;
struct StackDiamondSpriteWareHouse;
struct StorePaymentSpriteWareHouse;
}  // namespace GameLogic::IAPSystem
namespace GameLogic::LittlePirrinGame {
class GameCurrencyDisplayer;
}

namespace GameLogic::GameSystem {

using GameNetwork::StoreEnum;

// What the presenter needs from the page. Rows exist only after ProduceStoreContent, so GetByIndex
// must follow it and stay below the count passed.
class IGameSystemStoreView {
 public:
  virtual ~IGameSystemStoreView() = default;
  virtual void SetUp() = 0;
  virtual Engine::Subscription RegisterOnPressCoinButtonEvent(std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterOnPressDiamondButtonEvent(std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterOnPressExitButtonEvent(std::function<void()> action) = 0;
  virtual void SetCoinButtonSprite(const Engine::Sprite& sprite) = 0;
  virtual void SetDiamondButtonSprite(const Engine::Sprite& sprite) = 0;
  // Replaces the rows with count new ones.
  virtual void ProduceStoreContent(int count) = 0;
  // Refers to a row that belongs to the scene; the next ProduceStoreContent destroys it, so the
  // reference must not be kept.
  virtual IAPSystem::StoreContentView& GetByIndex(int index) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void SetParentKeepLocalPosition(Engine::Transform& parent) = 0;
  virtual void PlayHideSound() = 0;
  virtual void PlayClickPageSound() = 0;
};

// The scene side: it holds raw pointers to child components and does the layout, while the
// presenter decides what each row says.
class GameSystemStoreView : public GameFramework::ScreenViewBase, public IGameSystemStoreView {
 public:
  // Filled by the template before set-up. The pointers are not owned, and SetUpHook_ checks each
  // of them for null.
  struct Parts {
    Engine::ObjectTemplate storeContentView;
    Engine::RectTransform* contentViewTransform = nullptr;  // sized as one row
    // Parent of the rows. Every child of it is destroyed when rows are produced, so nothing else
    // may be placed under it.
    Engine::RectTransform* contentRect = nullptr;
    GameUI::UIButtonView* coinButton = nullptr;
    GameUI::UIButtonView* diamondButton = nullptr;
    GameUI::UIButtonView* exitButton = nullptr;
  };
  void SetParts(Parts parts) { parts_ = std::move(parts); }
  void SetGameSoundPlayer(std::shared_ptr<GameFramework::Audio::GameSoundPlayer> player) {
    gameSoundPlayer_ = std::move(player);
  }

  // ScreenViewBase is no relation of the interface, so its members of the same name do not fill
  // the pure virtuals; without these one-line forwards the class would stay abstract.
  void SetUp() override { ScreenViewBase::SetUp(); }
  Engine::Subscription RegisterOnPressCoinButtonEvent(std::function<void()> action) override;
  Engine::Subscription RegisterOnPressDiamondButtonEvent(std::function<void()> action) override;
  Engine::Subscription RegisterOnPressExitButtonEvent(std::function<void()> action) override;
  void SetCoinButtonSprite(const Engine::Sprite& sprite) override;
  void SetDiamondButtonSprite(const Engine::Sprite& sprite) override;
  void ProduceStoreContent(int count) override;
  IAPSystem::StoreContentView& GetByIndex(int index) override;
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }
  void SetParentKeepLocalPosition(Engine::Transform& parent) override {
    ScreenViewBase::SetParentKeepLocalPosition(parent);
  }
  void PlayHideSound() override;
  void PlayClickPageSound() override;

 protected:
  void SetUpHook_() override;

 private:
  Parts parts_;
  // Handles to the current rows in catalogue order; entry 0 is the row named StoreContentView0.
  std::vector<Engine::ComponentHandle<IAPSystem::StoreContentView>> spawnContentViews_;
  // Size of one row, read from contentViewTransform at set-up; 0 before that, which would collapse
  // the grid.
  float productElementHeight_ = 0;
  float productElementWidth_ = 0;
  std::shared_ptr<GameFramework::Audio::GameSoundPlayer> gameSoundPlayer_;
};

// "GameSystemStoreView": "coinButton_", "diamondButton_", "exitButton_", the row-sized
// "contentViewTransform_" and the rows' parent "contentRect_" (rows "StoreContentView0", ...).
Engine::ObjectTemplate GameSystemStoreViewTemplate();

// Keeps the page's state and turns catalogue items into rows. Its handlers capture this as a raw
// pointer, so the object must stay alive and in place while they are registered.
class GameSystemStorePresenter {
 public:
  using SpriteWareHouse = GameUI::SpriteWareHouse;
  // The sprite stores all have the same class; the tag tells the container which one is meant.
  template <class Tag>
  using Sprites = Engine::DI::Tagged<SpriteWareHouse, Tag>;
  using Inject = Engine::DI::Deps<
      IGameSystemStoreView, GameNetwork::IGetStoreInfoProtocolHolder, IAPSystem::StoreItemQueryPresenter,
      GameUI::ItemExplanationTipViewPresenter, GameFramework::LocalizationTextHandler,
      LittlePirrinGame::GameCurrencyDisplayer, IAPSystem::PurchaseLimitSettingTable,
      IAPSystem::IPurchaseProductLimitHolder, Sprites<IAPSystem::StorePaymentSpriteWareHouse>,
      Sprites<IAPSystem::StackDiamondSpriteWareHouse>, Sprites<IAPSystem::StackCoinSpriteWareHouse>,
      Sprites<GameUI::ItemSpriteWareHouseTag>, Sprites<GameUI::GameSystemStoreSelectedTabSpriteTag>,
      Sprites<GameUI::GameSystemStoreUnselectedTabSpriteTag>>;
  using SpritesPtr = std::shared_ptr<SpriteWareHouse>;
  GameSystemStorePresenter(std::shared_ptr<IGameSystemStoreView> view,
                           std::shared_ptr<GameNetwork::IGetStoreInfoProtocolHolder> storeInfoHolder,
                           std::shared_ptr<IAPSystem::StoreItemQueryPresenter> storeItemQueryPresenter,
                           std::shared_ptr<GameUI::ItemExplanationTipViewPresenter> explanationPresenter,
                           std::shared_ptr<GameFramework::LocalizationTextHandler> localization,
                           std::shared_ptr<LittlePirrinGame::GameCurrencyDisplayer> currencyDisplayer,
                           std::shared_ptr<IAPSystem::PurchaseLimitSettingTable> purchaseLimitSettingTable,
                           std::shared_ptr<IAPSystem::IPurchaseProductLimitHolder> purchaseProductLimitHolder,
                           SpritesPtr paymentSprites, SpritesPtr diamondStackSprites,
                           SpritesPtr coinStackSprites, SpritesPtr itemSprites, SpritesPtr selectedTabSprites,
                           SpritesPtr unselectedTabSprites);

  // Sets the view up and wires its tabs and exit.
  void SetUp();
  // Rebuilds all rows, also when page is the one already shown, so it picks up a changed
  // catalogue.
  void ShowStore(StoreEnum page);
  // A press does not change the page by itself: that happens only if the listener calls ShowStore,
  // and the tab sprites are updated after it returns.
  Engine::Subscription RegisterOnPressCoinButtonEvent(std::function<void()> action) {
    return onPressCoinButtonEvent_.Register(std::move(action));
  }
  Engine::Subscription RegisterOnPressDiamondButtonEvent(std::function<void()> action) {
    return onPressDiamondButtonEvent_.Register(std::move(action));
  }
  // The shop's purchase calls it with the account's coins after a purchase.
  Engine::Subscription RegisterOnSuccessPurchaseCreditEvent(std::function<void(int)> action);

 private:
  void ProduceContents_();
  // index is a position in the current page's list; a press for a position that no longer exists
  // is ignored.
  void BuyItem_(int index);
  void ExplainItem_(int index);
  // Shared by both tabs; tabEvent is the one belonging to the pressed button.
  void PressTab_(const Engine::SingleListener<>& tabEvent);
  void MarkTabs_();
  void Exit_();
  Engine::Sprite PictureOf_(int imageId) const;
  std::string PriceText_(const GameNetwork::ItemObject& item) const;
  std::string RemainText_(const GameNetwork::ItemObject& item) const;

  Engine::ComponentHandle<IGameSystemStoreView> view_;  // a scene object's view
  std::shared_ptr<GameNetwork::IGetStoreInfoProtocolHolder> storeInfoHolder_;
  std::shared_ptr<IAPSystem::StoreItemQueryPresenter> storeItemQueryPresenter_;
  std::shared_ptr<GameUI::ItemExplanationTipViewPresenter> explanationPresenter_;
  std::shared_ptr<GameFramework::LocalizationTextHandler> localization_;
  std::shared_ptr<LittlePirrinGame::GameCurrencyDisplayer> currencyDisplayer_;
  std::shared_ptr<IAPSystem::PurchaseLimitSettingTable> purchaseLimitSettingTable_;
  std::shared_ptr<IAPSystem::IPurchaseProductLimitHolder> purchaseProductLimitHolder_;
  Engine::ComponentHandle<SpriteWareHouse> paymentSprites_;
  Engine::ComponentHandle<SpriteWareHouse> diamondStackSprites_;
  Engine::ComponentHandle<SpriteWareHouse> coinStackSprites_;
  Engine::ComponentHandle<SpriteWareHouse> itemSprites_;
  Engine::ComponentHandle<SpriteWareHouse> selectedTabSprites_;
  Engine::ComponentHandle<SpriteWareHouse> unselectedTabSprites_;
  // The current page, read anew by each row press and by MarkTabs_. Coin until the first
  // ShowStore.
  StoreEnum storeEnum_ = StoreEnum::Coin;
  Engine::SingleListener<> onPressCoinButtonEvent_;
  Engine::SingleListener<> onPressDiamondButtonEvent_;
  // Tab and exit handlers, three in all, renewed by SetUp.
  std::vector<Engine::Subscription> viewSubscriptions_;
  // Two per row, for buying and explaining, replaced whenever rows are produced: 5 items leave 10
  // entries.
  std::vector<Engine::Subscription> rowSubscriptions_;
};
ENGINE_DI_FACTORY_DECL(GameSystemStorePresenter)

}  // namespace GameLogic::GameSystem

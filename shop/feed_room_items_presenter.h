#pragma once
// The feed-room game's item buttons: one pooled presenter per boost item, each with its remaining count.
#include <functional>
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/math.h"
#include "engine/core/subscription.h"
#include "engine/ui/sprite.h"
#include "framework/pools/return_helpers.h"
#include "network/records/item_records.h"
#include "ui/items/sprite_store_tags.h"
#include "ui/widgets/count_models.h"

namespace GameFramework {
class NormalObjectPool;
}
namespace GameUI {
class IItemView;
class SpriteWareHouse;
}  // namespace GameUI

namespace GameLogic::IAPSystem {

class ItemsDataHolder;

// Marks the parameter that receives the item presenter pool.
struct ItemPresenterPoolTag {};

// One in-game item button.
class ItemPresenter : public GameFramework::INormalPoolObject {
 public:
  using Inject = Engine::DI::Deps<>;
  using InjectProperties = Engine::DI::Props<Engine::DI::Prop<&ItemPresenter::SetReturnHelper>>;
  virtual ~ItemPresenter() = default;
  void SetRemainCounts(int counts) { model_.SetAmount(counts); }
  int GetRemainCounts() const { return model_.GetCurrentCounts(); }
  // At or below 0 the count becomes 0 and the end action runs.
  void DecreaseAmountBy(int amount) { model_.DecreaseBy(amount); }
  void IncreaseByOne() { model_.IncreaseBy(1); }
  void RegisterOnEndOfItem(std::function<void()> action) {
    endSubscription_ = model_.RegisterOnEmptyEvent(std::move(action));
  }
  // Replaces the button's earlier action.
  void RegisterOnClick(std::function<void()> action);
  void SetItemSprite(const Engine::Sprite& sprite);
  void SetLocalPosition(Engine::Vector3 position);
  void Show();
  void Hide();
  void OpenItemBlock();
  void CloseItemBlock();
  void EnableOpenButton();
  void DisableOpenButton();
  // Also names the button's object after the item ("ItemView<value>"), so each button has its own name.
  void SetItemEnum(GameNetwork::ItemEnum item);
  GameNetwork::ItemEnum GetItemEnum() const { return item_; }
  void SetView(std::shared_ptr<GameUI::IItemView> view) { view_ = std::move(view); }
  void SetReturnHelper(std::shared_ptr<GameFramework::NormalObjectReturnHelper> helper) override {
    autoReturn_ = std::move(helper);
  }
  void Return() override;

 private:
  GameUI::CountModel model_;
  std::shared_ptr<GameUI::IItemView> view_;
  GameNetwork::ItemEnum item_{};
  std::shared_ptr<GameFramework::NormalObjectReturnHelper> autoReturn_;
  Engine::Subscription endSubscription_;
  Engine::Subscription clickSubscription_;
};
ENGINE_DI_FACTORY_DECL(ItemPresenter)

class FeedRoomItemsPresenter {
 public:
  using Inject = Engine::DI::Deps<Engine::DI::Tagged<GameFramework::NormalObjectPool, ItemPresenterPoolTag>,
                                  Engine::DI::Tagged<GameUI::SpriteWareHouse, GameUI::ItemSpriteWareHouseTag>,
                                  ItemsDataHolder>;
  FeedRoomItemsPresenter(std::shared_ptr<GameFramework::NormalObjectPool> itemPresenterPool,
                         std::shared_ptr<GameUI::SpriteWareHouse> itemSpriteWareHouse,
                         std::shared_ptr<ItemsDataHolder> itemsDataHolder);
  virtual ~FeedRoomItemsPresenter() = default;
  // Takes the four buttons from the pool: firework, cheese, lucky coin, intimacy fruit.
  virtual void SetUp();
  // Element i of the items is the count of the item of type i; nothing before the buttons are made.
  virtual void SetItemPresenterCounts(const std::vector<GameNetwork::Item>& items);
  // The first button of the item; none before the buttons are made.
  virtual ItemPresenter* GetPresenterFromItemEnum(GameNetwork::ItemEnum item) const;
  // Hides every button, then shows the given items' buttons in a row.
  virtual void DisplayItems(const std::vector<GameNetwork::ItemEnum>& displayItems);
  virtual void CloseAll();

 private:
  std::shared_ptr<GameFramework::NormalObjectPool> itemPresenterPool_;
  std::shared_ptr<GameUI::SpriteWareHouse> itemSpriteWareHouse_;
  std::shared_ptr<ItemsDataHolder> compositeItemModel_;
  std::vector<std::shared_ptr<ItemPresenter>> presenters_;
};
ENGINE_DI_FACTORY_DECL(FeedRoomItemsPresenter)

}  // namespace GameLogic::IAPSystem

/*
 * Runs the feed-room item buttons. An ItemPresenter joins a remaining count with a view and passes
 * display calls on to that view, so SetView has to come before them. FeedRoomItemsPresenter takes
 * the presenters from a pool in SetUp and keeps them; counts, display and lookup all work on that
 * kept list and find nothing before SetUp. ItemsStatusHandler switches the same buttons on and off
 * through the lookup.
 */
#include "shop/feed_room_items_presenter.h"

#include <string>

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "framework/pools/object_pool.h"
#include "shop/items/item_model.h"
#include "shop/items_status_handler.h"
#include "ui/items/item_views.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::IAPSystem {

using GameNetwork::ItemEnum;

void ItemPresenter::RegisterOnClick(std::function<void()> action) {
  // A later call overwrites the kept subscription, which is how the earlier action is replaced.
  clickSubscription_ = view_->RegisterOnclick(std::move(action));
}
void ItemPresenter::SetItemSprite(const Engine::Sprite& sprite) { view_->SetItemImgSprite(sprite); }
void ItemPresenter::SetLocalPosition(Engine::Vector3 position) { view_->SetLocalPosition(position); }
void ItemPresenter::Show() { view_->Show(); }
void ItemPresenter::Hide() { view_->Hide(); }
void ItemPresenter::OpenItemBlock() { view_->OpenBlock(); }
void ItemPresenter::CloseItemBlock() { view_->CloseBlock(); }
void ItemPresenter::EnableOpenButton() { view_->EnableButton(); }
void ItemPresenter::DisableOpenButton() { view_->DisableButton(); }
void ItemPresenter::SetItemEnum(ItemEnum item) {
  item_ = item;
  // Only a view that is also an engine component has an object to name; for another view, or none
  // yet, just the item is stored.
  if (auto* view = dynamic_cast<Engine::Component*>(view_.get()))
    view->GetGameObject().SetName("ItemView" + std::to_string(static_cast<int>(item)));
}
void ItemPresenter::Return() {
  // Without a return helper the presenter belongs to no pool it could go back to, and the call
  // does nothing.
  if (autoReturn_) autoReturn_->ReturnToPool(this);
}

FeedRoomItemsPresenter::FeedRoomItemsPresenter(
    std::shared_ptr<GameFramework::NormalObjectPool> itemPresenterPool,
    std::shared_ptr<GameUI::SpriteWareHouse> itemSpriteWareHouse,
    std::shared_ptr<ItemsDataHolder> itemsDataHolder)
    : itemPresenterPool_(std::move(itemPresenterPool)),
      itemSpriteWareHouse_(std::move(itemSpriteWareHouse)),
      compositeItemModel_(std::move(itemsDataHolder)) {}

// Appends without clearing, so it is meant to run once: the lookup stops at the first match and
// would not reach presenters added by a second call.
void FeedRoomItemsPresenter::SetUp() {
  for (ItemEnum item :
       {ItemEnum::ShinningFirework, ItemEnum::Cheese, ItemEnum::LuckyCoin, ItemEnum::IntimacyFruit}) {
    auto presenter = itemPresenterPool_->Get<ItemPresenter>();
    presenter->SetItemEnum(item);
    presenters_.push_back(std::move(presenter));
  }
}

void FeedRoomItemsPresenter::SetItemPresenterCounts(const std::vector<GameNetwork::Item>& items) {
  for (ItemEnum item :
       {ItemEnum::LuckyCoin, ItemEnum::IntimacyFruit, ItemEnum::ShinningFirework, ItemEnum::Cheese}) {
    // The enum's value is the position in the list: the item with value 2 takes items[2].Count. If
    // the list is too short for an item, its button keeps the count it had.
    const auto index = static_cast<std::size_t>(item);
    ItemPresenter* presenter = GetPresenterFromItemEnum(item);
    if (presenter != nullptr && index < items.size()) presenter->SetRemainCounts(items[index].Count);
  }
}

ItemPresenter* FeedRoomItemsPresenter::GetPresenterFromItemEnum(ItemEnum item) const {
  for (const auto& presenter : presenters_)
    if (presenter->GetItemEnum() == item) return presenter.get();
  return nullptr;
}

void FeedRoomItemsPresenter::DisplayItems(const std::vector<ItemEnum>& displayItems) {
  // Clears the earlier row first, so buttons not in the new list do not stay visible.
  CloseAll();
  Engine::Vector3 position{83.5f, 588, 0};
  for (ItemEnum item : displayItems) {
    if (ItemPresenter* presenter = GetPresenterFromItemEnum(item)) {
      presenter->CloseItemBlock();
      // An item without model data keeps the sprite its button already had.
      if (auto modelItem = compositeItemModel_->GetItem(item))
        presenter->SetItemSprite(itemSpriteWareHouse_->GetSprite(modelItem->spriteId));
      presenter->SetLocalPosition(position);
      presenter->Show();
    }
    // Moves on even when the item has no button, which leaves a gap. The slots start at x 83.5,
    // 191, 298.5 and 406. An item listed twice has one button, which ends up in the later slot.
    position.x += 107.5f;
  }
}

void FeedRoomItemsPresenter::CloseAll() {
  // Only hides them; the presenters stay in the list and are not returned to the pool.
  for (const auto& presenter : presenters_) presenter->Hide();
}

namespace {
// Skips items without a button, so switching the buttons before SetUp has no effect.
template <class Action>
void ForEachButton(const FeedRoomItemsPresenter& presenters, Action action) {
  for (ItemEnum item :
       {ItemEnum::IntimacyFruit, ItemEnum::LuckyCoin, ItemEnum::ShinningFirework, ItemEnum::Cheese})
    if (ItemPresenter* presenter = presenters.GetPresenterFromItemEnum(item)) action(*presenter);
}
}  // namespace

void ItemsStatusHandler::DisableAllBtnsAction() {
  ForEachButton(*feedRoomItemsPresenter_, [](ItemPresenter& presenter) { presenter.DisableOpenButton(); });
}

void ItemsStatusHandler::EnableAllBtnsAction() {
  ForEachButton(*feedRoomItemsPresenter_, [](ItemPresenter& presenter) { presenter.EnableOpenButton(); });
}

ENGINE_DI_FACTORY(ItemsStatusHandler)
ENGINE_DI_FACTORY(ItemPresenter)
ENGINE_DI_FACTORY(FeedRoomItemsPresenter)

}  // namespace GameLogic::IAPSystem

#pragma once
// The item bag on the pet card: one button per item, where the player marks up to three items to carry
// into the feed-room game or opens the purchase of a used-up item. Rebuilt from the server's counts.
#include <functional>
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "network/records/item_records.h"

namespace GameLogic::PetSlotSystem {
class PetCardPresenter;
}

namespace GameLogic::IAPSystem {

class AdditionalDrawerSetter;
class FeedRoomItemsPresenter;
class ItemsDataHolder;
class SelectItemPresenter;

class ItemInfoBagHandler {
 public:
  using Inject = Engine::DI::Deps<SelectItemPresenter, PetSlotSystem::PetCardPresenter, ItemsDataHolder,
                                  FeedRoomItemsPresenter, AdditionalDrawerSetter>;
  ItemInfoBagHandler(std::shared_ptr<SelectItemPresenter> selectItemPresenter,
                     std::shared_ptr<PetSlotSystem::PetCardPresenter> petCardPresenter,
                     std::shared_ptr<ItemsDataHolder> itemsDataHolder,
                     std::shared_ptr<FeedRoomItemsPresenter> gameUsedItemsPresenter,
                     std::shared_ptr<AdditionalDrawerSetter> additionalDrawerSetter);
  virtual ~ItemInfoBagHandler() = default;

  // Rebuilds the model from the four items (element i is the item of type i), gives the in-game buttons
  // their counts, the firework's drawer its factor, and redraws every bag button.
  // Fewer than four items throw ArgumentException and change nothing.
  virtual void RefreshItemContents(const std::vector<GameNetwork::Item>& items);
  // The model's count only: nothing is sent or redrawn.
  virtual void AddItem(GameNetwork::ItemEnum type, int increasedAmount);
  // What a used-up item's buy button opens; replaces the earlier action.
  virtual void RegisterOnClickOpenStoreEvent(std::function<void(GameNetwork::ItemEnum)> action) {
    onClickOpenStoreEvent_ = std::move(action);
  }

 private:
  static constexpr int kCarryLimit = 3;
  void RefreshItemButtons_();
  void ToggleAndRedraw_(GameNetwork::ItemEnum item, bool selected);

  std::shared_ptr<SelectItemPresenter> selectItemPresenter_;
  std::shared_ptr<PetSlotSystem::PetCardPresenter> petCardPresenter_;
  std::shared_ptr<ItemsDataHolder> itemsDataHolder_;
  std::shared_ptr<FeedRoomItemsPresenter> gameUsedItemsPresenter_;
  std::shared_ptr<AdditionalDrawerSetter> additionalDrawerSetter_;
  std::function<void(GameNetwork::ItemEnum)> onClickOpenStoreEvent_ = [](GameNetwork::ItemEnum) {};
};
ENGINE_DI_FACTORY_DECL(ItemInfoBagHandler)

}  // namespace GameLogic::IAPSystem

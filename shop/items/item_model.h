#pragma once
// The client's boost items: the model of the four items (the item tables' own rows, which take the server's
// names, descriptions and counts at each refresh), its builder and holder, and the player's choice of the
// items to carry into the feed-room game.
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "network/records/item_records.h"

namespace GameLogic::PetSlotSystem {
class IPetCardSelectedStatusLocalTxtHolder;
}

namespace GameLogic::IAPSystem {

class AttackItemTable;
class CreditItemTable;
class IncreaseAdditionalAwardItemTable;
class IncreaseMagItemTable;

using ItemPtr = std::shared_ptr<GameNetwork::Item>;

// The items in list order; each entry is a definition row shared with its table.
class CompositeItemModel {
 public:
  void AddItem(ItemPtr item) { items_.push_back(std::move(item)); }
  // The first item of the type; none when the model has no such item.
  ItemPtr GetItem(GameNetwork::ItemEnum item) const;
  // Adds to the item's count; throws ArgumentException when the model lacks the item.
  void AddItem(GameNetwork::ItemEnum item, int amount);
  // Element i goes to the item whose type is i; an index without an item throws ArgumentException.
  void SetNames(const std::vector<std::string>& names);
  void SetItemDescription(const std::vector<std::string>& descriptions);
  void SetItemCounts(const std::vector<int>& counts);
  std::vector<ItemPtr> GetAllItems() const { return items_; }
  // Element i is the item of the i-th type, none where the model has none.
  std::vector<ItemPtr> GetSelectItems(const std::vector<GameNetwork::ItemEnum>& items) const;
  // The list index of the last item of the type, -1 when there is none.
  int GetItemIndex(GameNetwork::ItemEnum item) const;
  void Clear() { items_.clear(); }

 private:
  GameNetwork::Item& ItemAt_(int index) const;
  std::vector<ItemPtr> items_;
};
ENGINE_DI_FACTORY_DECL(CompositeItemModel)

// Fills the model with the first row of each of the four tables.
class ItemModelInitializer {
 public:
  using Inject = Engine::DI::Deps<CompositeItemModel, AttackItemTable, CreditItemTable,
                                  IncreaseAdditionalAwardItemTable, IncreaseMagItemTable>;
  ItemModelInitializer(std::shared_ptr<CompositeItemModel> model, std::shared_ptr<AttackItemTable> attack,
                       std::shared_ptr<CreditItemTable> credit,
                       std::shared_ptr<IncreaseAdditionalAwardItemTable> additionalAward,
                       std::shared_ptr<IncreaseMagItemTable> mag);
  // Appends lucky coin, intimacy fruit, firework and cheese (row id 1 of each), typed and with their
  // pictures; throws IndexOutOfRangeException, appending nothing, when a table lacks the row.
  void CreateItems();

 private:
  std::shared_ptr<CompositeItemModel> model_;
  std::shared_ptr<AttackItemTable> attackItemTable_;
  std::shared_ptr<CreditItemTable> creditItemTable_;
  std::shared_ptr<IncreaseAdditionalAwardItemTable> increaseAdditionalAwardItemTable_;
  std::shared_ptr<IncreaseMagItemTable> increaseMagItemTable_;
};
ENGINE_DI_FACTORY_DECL(ItemModelInitializer)

// Every other class's entry to the item model.
class ItemsDataHolder {
 public:
  using Inject = Engine::DI::Deps<ItemModelInitializer, CompositeItemModel>;
  ItemsDataHolder(std::shared_ptr<ItemModelInitializer> initializer,
                  std::shared_ptr<CompositeItemModel> model)
      : initializer_(std::move(initializer)), model_(std::move(model)) {}
  virtual ~ItemsDataHolder() = default;
  // Empties the model and fills it with the four table rows.
  virtual void Initial();
  // The items' descriptions, then names, then counts, in the order given, to the model.
  virtual void SetItems(const std::vector<GameNetwork::Item>& items);
  virtual ItemPtr GetItem(GameNetwork::ItemEnum item) const { return model_->GetItem(item); }
  virtual void AddItem(GameNetwork::ItemEnum item, int amount) { model_->AddItem(item, amount); }
  void SetNames(const std::vector<std::string>& names) { model_->SetNames(names); }
  void SetItemDescription(const std::vector<std::string>& descriptions) {
    model_->SetItemDescription(descriptions);
  }
  void SetItemCounts(const std::vector<int>& counts) { model_->SetItemCounts(counts); }
  std::vector<ItemPtr> GetAllItems() const { return model_->GetAllItems(); }
  int GetItemIndex(GameNetwork::ItemEnum item) const { return model_->GetItemIndex(item); }
  std::vector<ItemPtr> GetSelectItems(const std::vector<GameNetwork::ItemEnum>& items) const {
    return model_->GetSelectItems(items);
  }

 private:
  std::shared_ptr<ItemModelInitializer> initializer_;
  std::shared_ptr<CompositeItemModel> model_;
};
ENGINE_DI_FACTORY_DECL(ItemsDataHolder)

// The items marked to carry; empty at start.
class SelectItemModel {
 public:
  // Removes the item when marked, else appends it.
  void ChangeItemState(GameNetwork::ItemEnum item);
  void UnSelectItem(GameNetwork::ItemEnum item);
  bool IsItemExist(GameNetwork::ItemEnum item) const;
  // Sorts the list by value and hands out a copy.
  std::vector<GameNetwork::ItemEnum> GetSelectItems();
  void SetSelectItems(const std::vector<GameNetwork::ItemEnum>& items) { selectItems_ = items; }
  // Puts item where changed is; nothing when changed is not marked.
  void ChangeSelectItem(GameNetwork::ItemEnum changed, GameNetwork::ItemEnum item);

 private:
  int GetEnumIndex_(GameNetwork::ItemEnum item) const;
  std::vector<GameNetwork::ItemEnum> selectItems_;
};
ENGINE_DI_FACTORY_DECL(SelectItemModel)

// The choice with its record: every change is written sorted to the pet card's selected-item file.
class SelectItemPresenter {
 public:
  using Inject = Engine::DI::Deps<SelectItemModel, PetSlotSystem::IPetCardSelectedStatusLocalTxtHolder>;
  SelectItemPresenter(std::shared_ptr<SelectItemModel> model,
                      std::shared_ptr<PetSlotSystem::IPetCardSelectedStatusLocalTxtHolder> record);
  virtual ~SelectItemPresenter() = default;
  virtual void ChangeItemState(GameNetwork::ItemEnum item);
  // Writes only when the item was marked.
  virtual void UnSelectItem(GameNetwork::ItemEnum item);
  virtual bool IsItemSelected(GameNetwork::ItemEnum item) const { return model_->IsItemExist(item); }
  virtual std::vector<GameNetwork::ItemEnum> GetSelectItems() { return model_->GetSelectItems(); }
  // Nothing in the game loads the saved choice; the choice starts empty each run.
  void SetSelectedDataFromFile();

 private:
  void Write_();
  std::shared_ptr<SelectItemModel> model_;
  std::shared_ptr<PetSlotSystem::IPetCardSelectedStatusLocalTxtHolder> record_;
};
ENGINE_DI_FACTORY_DECL(SelectItemPresenter)

}  // namespace GameLogic::IAPSystem

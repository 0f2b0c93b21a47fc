/*
 * Keeps the list of boost items and the player's marked choice of them. ItemsDataHolder::Initial
 * has the initializer take one row from each of four tables into the composite model, so the
 * tables must be loaded by then. SetItems and AddItem then write into those rows, and throw for a
 * type the model lacks. As the rows are shared pointers, such a write is also seen through the
 * tables. The marked choice is separate: SelectItemPresenter changes SelectItemModel and then
 * hands the sorted list to the record.
 */
#include "shop/items/item_model.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/container/factory.h"
#include "framework/exceptions.h"
#include "petslots/localdata/pet_slot_records.h"
#include "shop/items/item_tables.h"

namespace GameLogic::IAPSystem {

using GameNetwork::ItemEnum;

namespace {

// Every index of the list must name an item of the model before any item changes.
template <class T, class Set>
void SetByType(const CompositeItemModel& model, const std::vector<T>& values, Set set) {
  // The first pass only collects and checks, the second writes. With three values the types 0, 1
  // and 2 are looked up; if type 2 is missing, the throw comes before types 0 and 1 are touched.
  // An empty list changes nothing, and items beyond the end of a shorter list keep their values.
  std::vector<ItemPtr> targets;
  for (std::size_t i = 0; i < values.size(); ++i) {
    ItemPtr item = model.GetItem(static_cast<ItemEnum>(i));
    if (!item) throw GameFramework::NullReferenceException(fmt::format("no item of type {} in the model", i));
    targets.push_back(std::move(item));
  }
  for (std::size_t i = 0; i < values.size(); ++i) set(*targets[i], values[i]);
}

}  // namespace

ItemPtr CompositeItemModel::GetItem(ItemEnum item) const {
  for (const ItemPtr& entry : items_)
    if (entry->itemType == item) return entry;
  return nullptr;
}

void CompositeItemModel::AddItem(ItemEnum item, int amount) {
  ItemPtr entry = GetItem(item);
  if (!entry)
    throw GameFramework::NullReferenceException(
        fmt::format("no item of type {} in the model", static_cast<int>(item)));
  // The amount is added to the present count, not put in its place: a count of 2 and an amount of
  // 3 give 5.
  entry->Count += amount;
}

void CompositeItemModel::SetNames(const std::vector<std::string>& names) {
  SetByType(*this, names, [](GameNetwork::Item& item, const std::string& name) { item.name = name; });
}

void CompositeItemModel::SetItemDescription(const std::vector<std::string>& descriptions) {
  SetByType(*this, descriptions,
            [](GameNetwork::Item& item, const std::string& description) { item.description = description; });
}

void CompositeItemModel::SetItemCounts(const std::vector<int>& counts) {
  SetByType(*this, counts, [](GameNetwork::Item& item, int count) { item.Count = count; });
}

std::vector<ItemPtr> CompositeItemModel::GetSelectItems(const std::vector<ItemEnum>& items) const {
  std::vector<ItemPtr> selected;
  selected.reserve(items.size());
  // A type without an item leaves a null pointer in its place, so positions still match the
  // request; callers must check before use.
  for (ItemEnum item : items) selected.push_back(GetItem(item));
  return selected;
}

int CompositeItemModel::GetItemIndex(ItemEnum item) const {
  // The scan runs from the back, while GetItem runs from the front. If a type stood at positions 0
  // and 2, this would give 2 and GetItem the entry at 0.
  for (int i = static_cast<int>(items_.size()) - 1; i >= 0; --i)
    if (items_[static_cast<std::size_t>(i)]->itemType == item) return i;
  return -1;
}

ItemModelInitializer::ItemModelInitializer(std::shared_ptr<CompositeItemModel> model,
                                           std::shared_ptr<AttackItemTable> attack,
                                           std::shared_ptr<CreditItemTable> credit,
                                           std::shared_ptr<IncreaseAdditionalAwardItemTable> additionalAward,
                                           std::shared_ptr<IncreaseMagItemTable> mag)
    : model_(std::move(model)),
      attackItemTable_(std::move(attack)),
      creditItemTable_(std::move(credit)),
      increaseAdditionalAwardItemTable_(std::move(additionalAward)),
      increaseMagItemTable_(std::move(mag)) {}

void ItemModelInitializer::CreateItems() {
  // All four rows are looked up before the first is added, so a missing row adds none.
  const std::vector<std::pair<ItemPtr, ItemEnum>> rows = {
      {creditItemTable_->Get(1), ItemEnum::LuckyCoin},
      {attackItemTable_->Get(1), ItemEnum::IntimacyFruit},
      {increaseAdditionalAwardItemTable_->Get(1), ItemEnum::ShinningFirework},
      {increaseMagItemTable_->Get(1), ItemEnum::Cheese},
  };
  for (const auto& [row, type] : rows) {
    // The table loader fills neither the type nor the sprite. Lookups in the model depend on the
    // type, and the use window picks its picture by spriteId, which equals the type's number.
    row->itemType = type;
    row->spriteId = static_cast<int>(type);
    model_->AddItem(row);
  }
}

void ItemsDataHolder::Initial() {
  // This copies the pointers, not the items. The rows are the tables' own objects, so a second run
  // brings back the same rows with the names and counts they had gained.
  const std::vector<ItemPtr> before = model_->GetAllItems();
  model_->Clear();
  try {
    initializer_->CreateItems();
  } catch (...) {
    // The old entries go back in their old order, and the caller still gets the error.
    for (const ItemPtr& item : before) model_->AddItem(item);
    throw;
  }
}

// An element's place in the list decides which item it updates; its own itemType is not read. The
// element at index 2 goes to the item of type 2.
void ItemsDataHolder::SetItems(const std::vector<GameNetwork::Item>& items) {
  std::vector<std::string> names, descriptions;
  std::vector<int> counts;
  for (const GameNetwork::Item& item : items) {
    names.push_back(item.name);
    descriptions.push_back(item.description);
    counts.push_back(item.Count);
  }
  // The three lists have the same length, so a type missing from the model already stops this
  // first call, before any field is written.
  model_->SetItemDescription(descriptions);
  model_->SetNames(names);
  model_->SetItemCounts(counts);
}

void SelectItemModel::ChangeItemState(ItemEnum item) {
  if (IsItemExist(item))
    UnSelectItem(item);
  else
    selectItems_.push_back(item);
}

void SelectItemModel::UnSelectItem(ItemEnum item) {
  const auto found = std::find(selectItems_.begin(), selectItems_.end(), item);
  if (found != selectItems_.end()) selectItems_.erase(found);
}

bool SelectItemModel::IsItemExist(ItemEnum item) const {
  return std::find(selectItems_.begin(), selectItems_.end(), item) != selectItems_.end();
}

std::vector<ItemEnum> SelectItemModel::GetSelectItems() {
  // The sort reorders the stored list itself, not just the copy handed out, which is why this
  // method is not const.
  std::sort(selectItems_.begin(), selectItems_.end());
  return selectItems_;
}

void SelectItemModel::ChangeSelectItem(ItemEnum changed, ItemEnum item) {
  const int index = GetEnumIndex_(changed);
  if (index >= 0) selectItems_[static_cast<std::size_t>(index)] = item;
}

int SelectItemModel::GetEnumIndex_(ItemEnum item) const {
  const auto found = std::find(selectItems_.begin(), selectItems_.end(), item);
  return found == selectItems_.end() ? -1 : static_cast<int>(found - selectItems_.begin());
}

SelectItemPresenter::SelectItemPresenter(
    std::shared_ptr<SelectItemModel> model,
    std::shared_ptr<PetSlotSystem::IPetCardSelectedStatusLocalTxtHolder> record)
    : model_(std::move(model)), record_(std::move(record)) {}

void SelectItemPresenter::ChangeItemState(ItemEnum item) {
  model_->ChangeItemState(item);
  Write_();
}

void SelectItemPresenter::UnSelectItem(ItemEnum item) {
  // Without this check, unmarking an item that was not marked would still write the record.
  if (!model_->IsItemExist(item)) return;
  model_->UnSelectItem(item);
  Write_();
}

// Replaces the marked items in memory with the recorded ones and writes nothing back.
void SelectItemPresenter::SetSelectedDataFromFile() { model_->SetSelectItems(record_->GetSelectedItems()); }

// Reads the list through GetSelectItems, so items marked in the order 3, 1 are recorded as 1, 3.
void SelectItemPresenter::Write_() { record_->WriteSelectedItemData(model_->GetSelectItems()); }

ENGINE_DI_FACTORY(CompositeItemModel)
ENGINE_DI_FACTORY(ItemModelInitializer)
ENGINE_DI_FACTORY(ItemsDataHolder)
ENGINE_DI_FACTORY(SelectItemModel)
ENGINE_DI_FACTORY(SelectItemPresenter)

}  // namespace GameLogic::IAPSystem

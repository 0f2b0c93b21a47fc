/*
 * Turns the server's item list into the bag's state: it refills the item model, passes the counts
 * to the in-game buttons and the firework's factor to the extra lamps' drawer, then redraws the
 * card's buttons. A redraw gives each button one of five looks and a matching click action, chosen
 * from the item's count and the current choice. A click that changes the choice redraws them all,
 * so looks and actions follow the model.
 */
#include "shop/items/item_info_bag_handler.h"

#include <fmt/format.h>

#include "engine/container/factory.h"
#include "framework/exceptions.h"
#include "petslots/pet_card_presenter.h"
#include "shop/additional_drawer_setter.h"
#include "shop/feed_room_items_presenter.h"
#include "shop/item_kinds.h"
#include "shop/items/item_model.h"

namespace GameLogic::IAPSystem {

using GameNetwork::ItemEnum;

namespace {
constexpr std::size_t kBagItemCount = 4;
}

ItemInfoBagHandler::ItemInfoBagHandler(std::shared_ptr<SelectItemPresenter> selectItemPresenter,
                                       std::shared_ptr<PetSlotSystem::PetCardPresenter> petCardPresenter,
                                       std::shared_ptr<ItemsDataHolder> itemsDataHolder,
                                       std::shared_ptr<FeedRoomItemsPresenter> gameUsedItemsPresenter,
                                       std::shared_ptr<AdditionalDrawerSetter> additionalDrawerSetter)
    : selectItemPresenter_(std::move(selectItemPresenter)),
      petCardPresenter_(std::move(petCardPresenter)),
      itemsDataHolder_(std::move(itemsDataHolder)),
      gameUsedItemsPresenter_(std::move(gameUsedItemsPresenter)),
      additionalDrawerSetter_(std::move(additionalDrawerSetter)) {}

void ItemInfoBagHandler::RefreshItemContents(const std::vector<GameNetwork::Item>& items) {
  // Checked first, so that a short answer leaves the last refresh's model and buttons.
  if (items.size() < kBagItemCount)
    throw GameFramework::ArgumentException(
        fmt::format("the item bag needs {} items, the answer has {}", kBagItemCount, items.size()));
  itemsDataHolder_->Initial();
  // Items beyond the fourth are ignored: of six, elements 0 to 3 are used.
  const std::vector<GameNetwork::Item> four(items.begin(), items.begin() + kBagItemCount);
  itemsDataHolder_->SetItems(four);
  gameUsedItemsPresenter_->SetItemPresenterCounts(four);
  const ItemPtr firework = itemsDataHolder_->GetItem(ItemEnum::ShinningFirework);
  // The kind check makes the cast below valid, since the factor exists only in the firework's row.
  // A throw here comes after the model and the in-game counts were replaced, but before the bag's
  // buttons are redrawn.
  if (!firework || firework->itemType != IncreaseAdditionalTriggerProbItem::kItem)
    throw GameFramework::NullReferenceException("no firework item for the extra lamps' drawer");
  // The model's firework is its table row, which carries the factor.
  additionalDrawerSetter_->SetMagnification(
      static_cast<const IncreaseAdditionalTriggerProbItem&>(*firework).magnification);
  RefreshItemButtons_();
}

// A redraw reads the model, so the new count shows at the next refresh or toggle.
void ItemInfoBagHandler::AddItem(ItemEnum type, int increasedAmount) {
  itemsDataHolder_->AddItem(type, increasedAmount);
}

void ItemInfoBagHandler::RefreshItemButtons_() {
  const int buttons = petCardPresenter_->GetSelectItemButtonCounts();
  for (int i = 0; i < buttons; ++i) {
    // Button i stands for the enum value i, so the model needs an item for each button on the
    // card.
    const auto type = static_cast<ItemEnum>(i);
    const ItemPtr item = itemsDataHolder_->GetItem(type);
    if (!item)
      throw GameFramework::NullReferenceException(fmt::format("no item of type {} for its button", i));
    const bool selected = selectItemPresenter_->IsItemSelected(type);
    // Read at each button: a used-up item leaves the choice only after the buttons before it are drawn.
    const bool carryFull = selectItemPresenter_->GetSelectItems().size() == kCarryLimit;
    petCardPresenter_->SetItemStatus(i, *item);
    // Tested before the choice, so a chosen item with none left is drawn as used up and then
    // unselected. With items 0, 1 and 2 chosen and item 1 at 0, buttons 0 to 2 see three choices,
    // but button 3 sees two and can be chosen.
    if (item->Count <= 0) {
      if (carryFull) {
        petCardPresenter_->OpenItemEnoughCarryFullStatus(i);
        petCardPresenter_->RegisterOnClickSelectItemBtn(i, [] {});
      } else {
        petCardPresenter_->OpenItemEnoughStatus(i);
        // The store action is looked up at the click, so one registered after the redraw is still
        // used; until then the empty default runs.
        petCardPresenter_->RegisterOnClickBuyItemButtonEvent(i,
                                                             [this, type] { onClickOpenStoreEvent_(type); });
      }
      selectItemPresenter_->UnSelectItem(type);
    } else if (selected) {
      petCardPresenter_->OpenSelectedItemStatus(i);
      petCardPresenter_->RegisterOnClickSelectItemBtn(i, [this, type] { ToggleAndRedraw_(type, true); });
    } else if (carryFull) {
      petCardPresenter_->OpenCarryFullStatus(i);
      petCardPresenter_->RegisterOnClickSelectItemBtn(i, [] {});
    } else {
      petCardPresenter_->OpenUnselectItemStatus(i);
      petCardPresenter_->RegisterOnClickSelectItemBtn(i, [this, type] { ToggleAndRedraw_(type, false); });
    }
  }
}

// The flag is the state the button was drawn in, before the click. The redraw covers all buttons
// because one choice can change the others: with two items carried, a third turns the remaining
// ones to carry-full, and giving one up frees them again.
void ItemInfoBagHandler::ToggleAndRedraw_(ItemEnum item, bool selected) {
  if (selected)
    petCardPresenter_->PlayClickSelectItemButtonSound();
  else
    petCardPresenter_->PlayClickUnSelectItemButtonSound();
  selectItemPresenter_->ChangeItemState(item);
  RefreshItemButtons_();
}

ENGINE_DI_FACTORY(ItemInfoBagHandler)

}  // namespace GameLogic::IAPSystem

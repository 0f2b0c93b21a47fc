/*
 * Passes calls from other features on to the pet card's view, addressing item slots by index.
 * Click registrations do more than forward: the subscription the view returns is kept per slot, so
 * registering again for the same slot puts the new subscription in the old one's place.
 */
#include "petslots/pet_card_presenter.h"

#include "engine/container/factory.h"
#include "network/records/item_records.h"
#include "petslots/card/pet_card_view.h"

namespace GameLogic::PetSlotSystem {

PetCardPresenter::PetCardPresenter(std::shared_ptr<LittlePirrinGame::IPetCardView> petCardView)
    : petCardView_(std::move(petCardView)) {}

// This only hides the view; the click subscriptions kept here are not dropped.
void PetCardPresenter::Close() { petCardView_->Hide(); }

int PetCardPresenter::GetSelectItemButtonCounts() const { return petCardView_->GetSelectItemButtonCounts(); }

void PetCardPresenter::SetItemStatus(int index, const GameNetwork::Item& item) {
  // The item itself is not kept by the presenter, so a changed count needs another call to be
  // shown.
  petCardView_->SetItemStatus(index, item.spriteId, item.Count);
}

void PetCardPresenter::RegisterOnClickSelectItemBtn(int index, std::function<void()> action) {
  // The view registers the new handler first, then the assignment replaces the slot's earlier
  // subscription. The first registration for an index creates its map entry.
  selectItemClicks_[index] = petCardView_->RegisterOnClickSelectItemBtn(index, std::move(action));
}

void PetCardPresenter::RegisterOnClickBuyItemButtonEvent(int index, std::function<void()> action) {
  // Buy clicks have a map of their own, so registering one for index 2 leaves the select handler
  // of index 2 in place.
  buyItemClicks_[index] = petCardView_->RegisterOnClickBuyItemButtonEvent(index, std::move(action));
}

void PetCardPresenter::OpenUnselectItemStatus(int index) { petCardView_->OpenUnselectItemStatus(index); }
void PetCardPresenter::OpenSelectedItemStatus(int index) { petCardView_->OpenSelectedItemStatus(index); }
void PetCardPresenter::OpenItemEnoughStatus(int index) { petCardView_->OpenItemEnoughStatus(index); }
void PetCardPresenter::OpenCarryFullStatus(int index) { petCardView_->OpenCarryFullStatus(index); }
void PetCardPresenter::OpenItemEnoughCarryFullStatus(int index) {
  petCardView_->OpenItemEnoughCarryFullStatus(index);
}
void PetCardPresenter::PlayClickSelectItemButtonSound() { petCardView_->PlayClickSelectItemButtonSound(); }
void PetCardPresenter::PlayClickUnSelectItemButtonSound() {
  petCardView_->PlayClickUnSelectItemButtonSound();
}

ENGINE_DI_FACTORY(PetCardPresenter)

}  // namespace GameLogic::PetSlotSystem

/*
 * Runs the tip in which a player picks a cat, with one button per cat. SetUp creates the buttons
 * and ties each to a cat by its index; the model then keeps one status per button and finds it by
 * cat id. For each new choice InitializeAllPet resets the statuses, SelectedPet marks one cat, and
 * RefreshAllocationUiStatus carries the statuses to the view and orders the buttons by rarity.
 * Status changes in the model stay invisible until that refresh.
 */
#include "ui/allocation/allocation_tip_presenter.h"

#include <fmt/format.h>

#include "engine/container/factory.h"
#include "framework/exceptions.h"
#include "framework/localization/localization_text_handler.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/pet_info_finder.h"

namespace GameUI {

void AllocationTipModel::SetAllocationAmount(int n) {
  // A negative amount counts as zero. Statuses from an earlier call are overwritten, not kept.
  allocationStatuses_.assign(static_cast<std::size_t>(std::max(n, 0)), AllocationTipUIStatus::NotOwnedPet);
}

void AllocationTipModel::UnselectAllPet() {
  for (auto& status : allocationStatuses_) status = AllocationTipUIStatus::NotOwnedPet;
}

void AllocationTipModel::SetTipButtonStatus(int petId, AllocationTipUIStatus status) {
  // Looked up before anything changes, so an unknown cat throws and the present selection
  // survives.
  const int index = ExistingButton_(petId);
  if (status == AllocationTipUIStatus::SelectedPet) {
    // At most one cat is selected: if cat 3 is selected and cat 5 is chosen, 3 falls back to owned
    // before 5 is marked.
    for (auto& other : allocationStatuses_)
      if (other == AllocationTipUIStatus::SelectedPet) other = AllocationTipUIStatus::OwnedPet;
  }
  allocationStatuses_[static_cast<std::size_t>(index)] = status;
}

AllocationTipUIStatus AllocationTipModel::GetPetStatus(int petId) const {
  return allocationStatuses_[static_cast<std::size_t>(ExistingButton_(petId))];
}

AllocationTipUIStatus AllocationTipModel::GetPetStatusByButtonIndex(int index) const {
  if (index < 0 || index >= static_cast<int>(allocationStatuses_.size()))
    throw GameFramework::ArgumentOutOfRangeException(
        fmt::format("allocation button {} of {}", index, allocationStatuses_.size()));
  return allocationStatuses_[static_cast<std::size_t>(index)];
}

int AllocationTipModel::GetButtonIndexByPetId(int petId) const {
  for (std::size_t i = 0; i < slotStates_.size(); ++i)
    if (slotStates_[i].PetId == petId) return static_cast<int>(i);
  // No button belongs to this cat. Callers must test for -1 or go through ExistingButton_, which
  // throws.
  return -1;
}

// Takes the first match in rarity order, not button order. A selected cat is passed over, since
// its status is no longer OwnedPet; -1 means none is left.
int AllocationTipModel::GetFirstOwnedPetId() {
  for (const auto& data : GetSwapAllocationData())
    if (data.ButtonIndex >= 0 &&
        GetPetStatusByButtonIndex(data.ButtonIndex) == AllocationTipUIStatus::OwnedPet)
      return data.PetId;
  return -1;
}

std::vector<SwapAllocationData> AllocationTipModel::GetSwapAllocationData() {
  // The counter is a member, so without this reset a second call would go on from the last number.
  buttonOrder_ = 0;
  std::vector<SwapAllocationData> order;
  for (int petId : petInfoSorter_->GetPetSortIdByRarity())
    order.push_back({petId, GetButtonIndexByPetId(petId), buttonOrder_++});
  return order;
}

// A cat without a button has no status to read or write.
int AllocationTipModel::ExistingButton_(int petId) const {
  const int index = GetButtonIndexByPetId(petId);
  if (index < 0 || index >= static_cast<int>(allocationStatuses_.size()))
    throw GameFramework::ArgumentOutOfRangeException(fmt::format("cat {} has no allocation button", petId));
  return index;
}

AllocationTipPresenter::AllocationTipPresenter(
    std::shared_ptr<AllocationTipModel> model, std::shared_ptr<AllocationTipView> view,
    std::shared_ptr<GameLogic::PetRoomSystem::PetInfoFinder> petInfoFinder,
    std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
    std::shared_ptr<GameLogic::PetRoomSystem::GetPlayerPetListProtocolHolder> getPlayerPetListProtocolHolder)
    : model_(std::move(model)),
      view_(std::move(view)),
      petInfoFinder_(std::move(petInfoFinder)),
      localizationTextHandler_(std::move(localizationTextHandler)),
      getPlayerPetListProtocolHolder_(std::move(getPlayerPetListProtocolHolder)) {}

void AllocationTipPresenter::SetUp() {
  // The buttons must exist before they are counted, named or given a picture.
  view_->InstanceButton();
  const int amount = view_->GetAllocationAmount();
  model_->SetAllocationAmount(amount);
  const auto& settings = petInfoFinder_->FindAllPetSettings();
  // Checked before the loop, which would otherwise index past the settings. Settings beyond the
  // number of buttons simply get no button.
  if (static_cast<int>(settings.size()) < amount)
    throw GameFramework::ArgumentOutOfRangeException(
        fmt::format("{} allocation buttons for {} cat settings", amount, settings.size()));
  for (int i = 0; i < amount; ++i) {
    const auto& setting = settings[static_cast<std::size_t>(i)];
    view_->SetPetName(i, localizationTextHandler_->GetTextByKey(setting.Name));
    view_->SetPetSprite(i, setting.petFaceIcon);
    // Slot i must become entry i of the slot list, because GetButtonIndexByPetId returns the
    // entry's position as the button index.
    model_->AddSlotState({i, setting.petId});
  }
  view_->RegisterOnClickCancelButton([this] { OnClickCancelButtonEvent_(); });
}

void AllocationTipPresenter::InitializeAllPet() {
  // A new choice: an earlier user's cancel action is not this one's.
  onClickCancel_ = [] {};
  model_->UnselectAllPet();
  // An activated cat without a button throws here, through ExistingButton_.
  for (int petId : getPlayerPetListProtocolHolder_->GetActivationPetId())
    model_->SetTipButtonStatus(petId, AllocationTipUIStatus::OwnedPet);
}

void AllocationTipPresenter::SelectedPet(int petId) {
  model_->SetTipButtonStatus(petId, AllocationTipUIStatus::SelectedPet);
  RefreshAllocationUiStatus();
}

void AllocationTipPresenter::RefreshAllocationUiStatus() {
  for (int i = 0; i < view_->GetAllocationAmount(); ++i) {
    switch (model_->GetPetStatusByButtonIndex(i)) {
      // Owned and selected buttons are left with the action registered for them; the other two
      // statuses get an empty one, so callers should register actions for cats that can be chosen.
      case AllocationTipUIStatus::OwnedPet:
        view_->OwnedPetStatus(i);
        break;
      case AllocationTipUIStatus::NotOwnedPet:
        view_->OwnedYetPetStatus(i);
        view_->RegisterOnClickAllocationButton(i, [] {});
        break;
      case AllocationTipUIStatus::PetOwnedItem:
        view_->PetOwnedItemStatus(i);
        view_->RegisterOnClickAllocationButton(i, [] {});
        break;
      case AllocationTipUIStatus::SelectedPet:
        view_->SelectedPetStatus(i);
        break;
    }
  }
  SortPetButtonByRule_();
}

void AllocationTipPresenter::RegisterOnClickAllocationButton(int petId, std::function<void()> action) {
  view_->RegisterOnClickAllocationButton(model_->GetButtonIndexByPetId(petId), std::move(action));
}

void AllocationTipPresenter::Show() {
  view_->PlayOpenAllocationSound();
  view_->Show();
}

void AllocationTipPresenter::OnClickCancelButtonEvent_() {
  Hide();
  view_->PlayOnClickCancelButtonSound();
  // The action is copied and the member cleared before the call. The action thus runs once, and if
  // it opens a new choice with its own cancel action, that one is not wiped afterwards.
  const auto cancel = onClickCancel_;
  onClickCancel_ = [] {};
  cancel();
}

void AllocationTipPresenter::SortPetButtonByRule_() {
  // Only the place on screen changes; a cat keeps its button index, so statuses stay matched after
  // sorting.
  for (const auto& data : model_->GetSwapAllocationData())
    if (data.ButtonIndex >= 0) view_->ReplaceButtonPosition(data.ButtonIndex, data.ButtonPositionOrder);
}

ENGINE_DI_FACTORY(AllocationTipModel)
ENGINE_DI_FACTORY(AllocationTipPresenter)

}  // namespace GameUI

/*
 * Runs the slot-change panel from opening to the finished swap. Opening it fetches the cat list,
 * and its arrival resets the handler's change record, fills the entries and both boxes and shows
 * the panel. Clicks on entries rewrite the picked half of the record, and confirm adds the target
 * slot and gives the record to the sender. When the sender reports the answer, the swapper frees
 * the affected cats from their facilities and the regulator updates the room, after which the
 * panel closes. SetUp has to run before the panel is first shown, because it builds the content
 * and connects the buttons.
 */
#include "petslots/changing/change_pet_slot_panel.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/container/factory.h"
#include "facilities/facility_finder.h"
#include "facilities/views/facility_view.h"
#include "framework/logging/game_logger.h"
#include "network/records/pet_records.h"
#include "petroom/definitions/pet_editor_settings.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/get_player_pet_list_queue_command.h"
#include "petroom/models/pet_status.h"
#include "petroom/pet_info_finder.h"
#include "petroom/views/composite_pet_view_container.h"
#include "petslots/change_pet_slot_regulator.h"
#include "petslots/changing/change_pet_slot_protocol_sender.h"
#include "petslots/select_pet_content.h"
#include "slotgame/currency/game_currency_displayer.h"
#include "ui/backkey/escape_observers.h"

namespace GameLogic::PetSlotSystem {

// The view builds its content before its buttons are connected. A click plays its sound first and
// then runs the action, so the sound has started even when the action hides the panel.
void ChangePetSlotPresenter::BuildContent() {
  view_->BuildContent();
  confirm_ = view_->RegisterOnConfirmButtonClicked([this] {
    view_->PlayYesSound();
    onConfirm_.Invoke();
  });
  cancel_ = view_->RegisterOnCancelButtonClicked([this] {
    view_->PlayNoSound();
    onCancel_.Invoke();
  });
}

void ChangePetSlotPresenter::Show() {
  view_->PlayShowUISound();
  view_->Show();
}

ChangePetSlotInformationParser::ChangePetSlotInformationParser(
    std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petList,
    std::shared_ptr<PetRoomSystem::PetInfoFinder> petInfoFinder,
    std::shared_ptr<PetRoomSystem::PetRaritySettingTable> raritySettings,
    std::shared_ptr<ISelectPetContent> selectPetContent, std::shared_ptr<SelectVacancySlotHolder> vacancySlot)
    : petList_(std::move(petList)),
      petInfoFinder_(std::move(petInfoFinder)),
      raritySettings_(std::move(raritySettings)),
      selectPetContent_(std::move(selectPetContent)),
      vacancySlot_(std::move(vacancySlot)) {}

ChangePetSlotContentInformation ChangePetSlotInformationParser::Entry_(int petId, bool isSelfPet) const {
  ChangePetSlotContentInformation entry;
  entry.RaritySprite = raritySettings_->GetRaritySprite(petInfoFinder_->GetPetRarity(petId));
  entry.PetSittingSprite = petInfoFinder_->FindSittingIcon(petId);
  // Ownership is checked before the state is read, and a cat the player does not own shows level
  // 0.
  entry.PetLevel = petList_->IsPlayerOwnedPet(petId) ? petList_->GetPetStateByPetId(petId).Level : 0;
  // Despite its name, the call is given a cat id here and its result is used as that cat's slot,
  // with -1 for a cat in no slot. OnSelectButtonClicked_ and OnConfirm_ use it the same way.
  entry.isPetInSlot = petList_->GetPetIdBySlotIndex(petId) != -1;
  entry.isSelfPet = isSelfPet;
  return entry;
}

ChangePetSlotContentInformation ChangePetSlotInformationParser::GetChangePetSlotContentInformation(
    int petId) const {
  // The empty-slot test comes first because the selected cat's id says nothing about an empty
  // slot. With an empty slot chosen no entry opens marked, even if the selected id equals petId.
  return Entry_(petId, !vacancySlot_->IsSelectVacancySlot() && petId == selectPetContent_->GetSelectPetID());
}

ChangePetSlotContentInformation ChangePetSlotInformationParser::SelectButtonClickInformation(
    int petId, bool isButtonClick) const {
  return Entry_(petId, isButtonClick);
}

SelectChangePetSlotInformation ChangePetSlotInformationParser::GetChangePetInformation(int petId) const {
  SelectChangePetSlotInformation box;
  // -1 stands for no cat, so the box goes back with its default values and none of the lookups
  // below sees -1.
  if (petId == -1) return box;
  box.IsPetExist = true;
  box.RaritySprite = raritySettings_->GetRaritySprite(petInfoFinder_->GetPetRarity(petId));
  box.PetSittingSprite = petInfoFinder_->FindSittingIcon(petId);
  box.PetName = petInfoFinder_->FindName(petId);
  // Read without the ownership check that Entry_ makes, so petId must be a cat in the player's
  // list.
  box.Level = petList_->GetPetStateByPetId(petId).Level;
  return box;
}

ChangePetSlotUIDisplayer::ChangePetSlotUIDisplayer(
    std::shared_ptr<ChangePetSlotPresenter> presenter, std::shared_ptr<ChangePetSlotInformationParser> parser,
    std::shared_ptr<PetRoomSystem::PetInfoFinder> petInfoFinder,
    std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petList,
    std::shared_ptr<ISelectPetContent> selectPetContent, std::shared_ptr<SelectVacancySlotHolder> vacancySlot)
    : presenter_(std::move(presenter)),
      parser_(std::move(parser)),
      petInfoFinder_(std::move(petInfoFinder)),
      petList_(std::move(petList)),
      selectPetContent_(std::move(selectPetContent)),
      vacancySlot_(std::move(vacancySlot)) {}

void ChangePetSlotUIDisplayer::SetPetAmountInformation(const std::vector<int>& ids) {
  const int owned = static_cast<int>(ids.size());
  // With 5 owned cats out of 20 in the game the message reads "5/20".
  presenter_->SetPetAmountMessage(fmt::format("{}/{}", owned, petInfoFinder_->GetTotalPetAmount()));
  presenter_->SetActivationPetAmount(owned);
}

void ChangePetSlotUIDisplayer::SetActivationPetInformation(const std::vector<int>& ids) {
  const int entries = presenter_->GetSelectButtonAmount();
  const int owned = static_cast<int>(ids.size());
  // Too many cats is logged and not treated as a failure. With 30 cats and 24 entries the line
  // reports 6 not listed, and the loop below fills entries 0 to 23.
  if (owned > entries)
    Logging::GameLogger::Log(
        Logging::LogLevelEnum::Warn,
        fmt::format("ChangePetSlotUIDisplayer: {} owned cats but {} entries; {} not listed", owned, entries,
                    owned - entries));
  // Entry i shows ids[i], and the handler turns a clicked index back into a cat by the same
  // position. Entries past the last cat are not touched here.
  for (int i = 0; i < std::min(owned, entries); ++i)
    presenter_->SetSelectButtonInformation(i, parser_->GetChangePetSlotContentInformation(ids[i]));
}

void ChangePetSlotUIDisplayer::SetTargetPetInformation() {
  // The cat is looked up from the slot, and a slot without a cat gives -1 and so the empty box.
  presenter_->SetTargetChangePet(
      parser_->GetChangePetInformation(petList_->GetSlotPetId(GetSelectPetSlot_())));
}

void ChangePetSlotUIDisplayer::SetSelectPetInformation(int petId) {
  presenter_->SetSelectChangePet(parser_->GetChangePetInformation(petId));
}

void ChangePetSlotUIDisplayer::UpdateSelectPetButton(int petId, const std::vector<int>& ids,
                                                     bool isButtonClicked) {
  const auto found = std::find(ids.begin(), ids.end(), petId);
  // Covers the first pick after an empty slot was chosen: the previous pick is -1, which is no
  // cat's id, so there is no entry to unmark.
  if (found == ids.end()) return;
  const int index = static_cast<int>(found - ids.begin());
  // A cat beyond the last entry is in the list but has no button, as SetActivationPetInformation
  // left it out.
  if (index >= presenter_->GetSelectButtonAmount()) return;
  presenter_->SetSelectButtonInformation(index,
                                         parser_->SelectButtonClickInformation(petId, isButtonClicked));
}

int ChangePetSlotUIDisplayer::GetSelectPetSlot_() const {
  // The empty slot wins over the selected room slot, which matters when both holders have a value.
  return vacancySlot_->IsSelectVacancySlot() ? vacancySlot_->GetSelectVacancySlot()
                                             : selectPetContent_->GetSelectRoomSlotIndex();
}

// The releases come before the swap because they find each cat by the slot it occupies in the
// room. After SwapPetSetting the same slot numbers could lead to other cats.
void ChangePetSlotStatusSwapper::UpdatePetInformation() {
  ReleaseFromFacility_(information_.TargetPetSlotIndex);
  ReleaseFromFacility_(information_.SelectPetSlotIndex);
  regulator_->SwapPetSetting(information_);
}

void ChangePetSlotStatusSwapper::ReleaseFromFacility_(int slot) {
  // -1 is normal here: a cat picked from the bag has no slot and nothing to release.
  if (slot == -1) return;
  const auto pet = pets_->GetPetOfSlotIndex(slot);
  // The facility is null when the slot has no cat in the room or its cat is using no facility.
  // Either way there is nothing to free.
  FacilitySystem::FacilityView* facility = pet ? facilityFinder_->GetFacilityViewByPet(*pet) : nullptr;
  if (facility == nullptr) return;
  const auto& room = pets_->GetAllPetPresenters();
  for (const auto& playing : facility->GetPlayingPetPresenters()) {
    // The facility's list may hold an empty pointer or a cat that is no longer among the room's
    // presenters; both are skipped. The others are reset even if they are not part of the change,
    // since the facility is released as a whole.
    if (playing && std::find(room.begin(), room.end(), playing) != room.end())
      petStatusInitializer_->InitializerPetStatus(*playing);
  }
  // Comes after the loop, which still needs the facility's list of playing cats.
  facility->OnPetRelease();
}

ChangePetSlotHandler::ChangePetSlotHandler(
    std::shared_ptr<ChangePetSlotPresenter> presenter, std::shared_ptr<ChangePetSlotUIDisplayer> displayer,
    std::shared_ptr<ChangePetSlotProtocolSender> sender, std::shared_ptr<ChangePetSlotStatusSwapper> swapper,
    std::shared_ptr<ChangePetSlotRegulator> regulator,
    std::shared_ptr<PetRoomSystem::GetPlayerPetListQueueCommand> petListCommand,
    std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petList,
    std::shared_ptr<PetRoomSystem::PetInfoSorter> petInfoSorter,
    std::shared_ptr<ISelectPetContent> selectPetContent, std::shared_ptr<SelectVacancySlotHolder> vacancySlot,
    std::shared_ptr<LittlePirrinGame::GameCurrencyDisplayer> currencyDisplayer,
    std::shared_ptr<GameUI::ChangePetSlotEscapeObserver> escapeObserver)
    : presenter_(std::move(presenter)),
      displayer_(std::move(displayer)),
      sender_(std::move(sender)),
      swapper_(std::move(swapper)),
      regulator_(std::move(regulator)),
      petListCommand_(std::move(petListCommand)),
      petList_(std::move(petList)),
      petInfoSorter_(std::move(petInfoSorter)),
      selectPetContent_(std::move(selectPetContent)),
      vacancySlot_(std::move(vacancySlot)),
      currencyDisplayer_(std::move(currencyDisplayer)),
      escapeObserver_(std::move(escapeObserver)) {}

// To be called once: a second call would add another set of subscriptions. The content is built
// first because the number of entries is read from the view right after it.
void ChangePetSlotHandler::SetUp() {
  presenter_->BuildContent();
  for (int i = 0; i < presenter_->GetSelectButtonAmount(); ++i)
    subscriptions_.push_back(presenter_->RegisterOnSelectButtonClickedEvent(
        i, [this](int index) { OnSelectButtonClicked_(index); }));
  subscriptions_.push_back(presenter_->RegisterOnConfirmButtonClicked([this] { OnConfirm_(); }));
  subscriptions_.push_back(presenter_->RegisterOnCancelButtonClicked([this] { ClosePanel_(); }));
  // A cancelled send only closes the panel. The room is left as it was, since the swapper runs
  // solely on the received event below.
  subscriptions_.push_back(sender_->RegisterOnCancelSendEvent([this] { ClosePanel_(); }));
  subscriptions_.push_back(sender_->RegisterOnReceivedProtocolEvent([this] { UpdatePetInformation_(); }));
}

Engine::Subscription ChangePetSlotHandler::RegisterOnSwapPetEndEvent(std::function<void(int)> action) {
  return regulator_->RegisterOnSwapPetEndEvent(std::move(action));
}

void ChangePetSlotHandler::ShowPanel() {
  // Registered before Execute, so the action is in place even if the command ends at once.
  // Assigning listEnd_ replaces the registration from the previous opening.
  listEnd_ = petListCommand_->RegisterOnEndOfExecuted([this] { OnReceivedGetPlayerPetListProtocolEvent_(); });
  petListCommand_->Execute();
}

void ChangePetSlotHandler::OnReceivedGetPlayerPetListProtocolEvent_() {
  // Drops what an earlier opening left behind; TargetPetSlotIndex in particular stays -1 until
  // confirm.
  information_ = {};
  information_.TargetPetId = vacancySlot_->IsSelectVacancySlot()
                                 ? initializePetNumber_
                                 : petList_->GetSlotPetId(selectPetContent_->GetSelectRoomSlotIndex());
  // The panel opens with the target's own cat as the pick. If the selected slot 2 holds cat 7,
  // both ids are 7 and SelectPetSlotIndex is 2. If an empty slot was chosen, all three are -1.
  information_.SelectPetId = information_.TargetPetId;
  information_.SelectPetSlotIndex = information_.SelectPetId == initializePetNumber_
                                        ? initializePetNumber_
                                        : petList_->GetPetIdBySlotIndex(information_.SelectPetId);
  // Kept until the next opening, because clicks are translated through this very order. Sorting
  // again in between would make an entry stand for another cat.
  activationPetsId_ = petInfoSorter_->GetPetSortIdByRarity();
  displayer_->SetPetAmountInformation(activationPetsId_);
  displayer_->SetActivationPetInformation(activationPetsId_);
  displayer_->SetTargetPetInformation();
  displayer_->SetSelectPetInformation(information_.SelectPetId);
  // Shown after the entries and boxes are filled, so the player does not see the values of the
  // last opening.
  presenter_->Show();
  currencyDisplayer_->HideAllCurrency();
}

void ChangePetSlotHandler::OnSelectButtonClicked_(int index) {
  // Entries without a cat are ignored: with 5 cats, an index of 5 or more does nothing.
  if (index >= static_cast<int>(activationPetsId_.size())) return;
  // The old pick is unmarked before SelectPetId is overwritten, as its id would be lost
  // afterwards. Clicking the current pick unmarks and marks the same entry.
  displayer_->UpdateSelectPetButton(information_.SelectPetId, activationPetsId_, false);
  information_.SelectPetId = activationPetsId_[static_cast<std::size_t>(index)];
  information_.SelectPetSlotIndex = petList_->GetPetIdBySlotIndex(information_.SelectPetId);
  displayer_->SetSelectPetInformation(information_.SelectPetId);
  displayer_->UpdateSelectPetButton(information_.SelectPetId, activationPetsId_, true);
}

void ChangePetSlotHandler::OnConfirm_() {
  // An empty slot is known by its number alone, an occupied one through its cat. If cat 7 in slot
  // 2 is the target and cat 9 from slot 4 is picked, the record becomes 9, 4, 7, 2; with cat 9 in
  // the bag it is 9, -1, 7, 2.
  information_.TargetPetSlotIndex = vacancySlot_->IsSelectVacancySlot()
                                        ? vacancySlot_->GetSelectVacancySlot()
                                        : petList_->GetPetIdBySlotIndex(information_.TargetPetId);
  // No room slot to put the cat in (the selected slot has no cat): nothing to send.
  if (information_.TargetPetSlotIndex == initializePetNumber_) {
    ClosePanel_();
    return;
  }
  // The panel stays open here. It closes when the sender reports either a cancelled send or the
  // received answer.
  sender_->SendChangePetSlotProtocol(information_);
}

// Shared by cancel, a confirm without a target slot, a cancelled send and a finished swap. It
// undoes the HideAllCurrency of the opening and tells the escape observer that the dialog is gone.
void ChangePetSlotHandler::ClosePanel_() {
  presenter_->Hide();
  currencyDisplayer_->EnterPetRoom();
  escapeObserver_->CloseChangePetSlotDialog();
}

void ChangePetSlotHandler::UpdatePetInformation_() {
  // The swapper works on its own copy, so the record has to be handed over before
  // UpdatePetInformation is called.
  swapper_->SetChangePetSlotInformation(information_);
  swapper_->UpdatePetInformation();
  ClosePanel_();
}

// One line for each ENGINE_DI_FACTORY_DECL in the header; a class added there needs its line here
// too.
ENGINE_DI_FACTORY(ChangePetSlotPresenter)
ENGINE_DI_FACTORY(ChangePetSlotInformationParser)
ENGINE_DI_FACTORY(ChangePetSlotUIDisplayer)
ENGINE_DI_FACTORY(ChangePetSlotStatusSwapper)
ENGINE_DI_FACTORY(ChangePetSlotHandler)

}  // namespace GameLogic::PetSlotSystem

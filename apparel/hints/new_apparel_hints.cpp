/*
 * Tracks which apparel each cat has received but not yet used, and shows or hides the hint badges
 * from that. The regulator brings the stored data in line with the current cats, the status
 * handler then loads it into memory, and the facade and the badge handler work through the status
 * handler. Every change in memory is followed by a write of the whole list, so the stored copy
 * keeps up with it. An empty list for a slot means there is nothing new to hint at.
 */
#include "apparel/hints/new_apparel_hints.h"

#include <algorithm>

#include "apparel/apparel_room_setters.h"
#include "apparel/apparel_type_converter.h"
#include "apparel/definitions/outfit_definition.h"
#include "engine/container/factory.h"
#include "petroom/activity/activity_button_presenter.h"
#include "petroom/definitions/pet_editor_settings.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petslots/buttons/pet_slot_button_presenter.h"
#include "petslots/select_pet_content.h"

namespace GameLogic::ApparelSystem {

// This has to run before InitializeNewApparelHintStatusData, which takes the stored data without
// comparing it to the cats. On a mismatch all stored hints are replaced by empty ones, including
// those of cats that are still present.
void NewApparelHintRegulator::RegulateHolderData() {
  const auto& pets = getPlayerPetListProtocolHolder_->GetPetStates();
  const auto statuses = newApparelHintLocalTxtHolder_->GetNewApparelHintStatus(pets);
  if (!INewApparelHintLocalTxtReader::MatchesPets(statuses, pets)) {
    newApparelHintLocalTxtHolder_->WriteNewApparelHintStatus(
        INewApparelHintLocalTxtReader::EmptyStatuses(pets));
  }
}

void NewApparelHintStatusHandler::InitializeNewApparelHintStatusData() {
  apparelsStatus_ =
      newApparelHintLocalTxtHolder_->GetNewApparelHintStatus(getPlayerPetListProtocolHolder_->GetPetStates());
}

// A cat that already has a record keeps it, so a repeated call does not wipe its hints.
void NewApparelHintStatusHandler::AddNewPet(int petId) {
  if (Find_(petId) != nullptr) return;
  apparelsStatus_.push_back({petId, INewApparelHintLocalTxtReader::EmptyApparelTypeData()});
  Write_();
}

void NewApparelHintStatusHandler::AddNewApparelInData(int petId, int apparelType, int apparelId) {
  std::vector<int>* list = Slot_(petId, apparelType);
  // An unknown cat, a slot out of range or an id already listed changes nothing and skips the
  // write.
  if (list == nullptr || std::find(list->begin(), list->end(), apparelId) != list->end()) return;
  list->push_back(apparelId);
  Write_();
}

void NewApparelHintStatusHandler::UseApparelInData(int petId, int apparelType, int apparelId) {
  std::vector<int>* list = Slot_(petId, apparelType);
  if (list == nullptr) return;
  const auto found = std::find(list->begin(), list->end(), apparelId);
  if (found == list->end()) return;
  // One erase is enough, because AddNewApparelInData never lists an id twice.
  list->erase(found);
  Write_();
}

bool NewApparelHintStatusHandler::IsContainApparelData(int petId, int apparelType, int apparelId) const {
  // The cast only lets this const method reuse Slot_, which looks up and changes nothing; the
  // result is held as a pointer to const.
  const std::vector<int>* list = const_cast<NewApparelHintStatusHandler*>(this)->Slot_(petId, apparelType);
  return list != nullptr && std::find(list->begin(), list->end(), apparelId) != list->end();
}

// An unknown cat counts as having used everything, but a known cat without a record for this slot
// gives false. The slot is found here by its apparelType field, not by its position as in Slot_.
bool NewApparelHintStatusHandler::IsUsedAllTypeApparel(int petId, int apparelType) const {
  const NewApparelHintStatus* status = Find_(petId);
  if (status == nullptr) return true;
  for (const auto& slot : status->newApparelStatus) {
    if (slot.apparelType == apparelType) return slot.isNotUse.empty();
  }
  return false;
}

// True when no slot has an unused apparel left; one id in one slot makes it false. A cat without a
// record gives true, which keeps its badge hidden.
bool NewApparelHintStatusHandler::IsPetUseAllApparels(int petId) {
  const NewApparelHintStatus* status = Find_(petId);
  if (status == nullptr) return true;
  return std::all_of(status->newApparelStatus.begin(), status->newApparelStatus.end(),
                     [](const NewApparelTypeData& slot) { return slot.isNotUse.empty(); });
}

// The pointer leads into the vector, so it must not be kept across AddNewPet or a reload, which
// can move the elements.
NewApparelHintStatus* NewApparelHintStatusHandler::Find_(int petId) {
  for (auto& status : apparelsStatus_) {
    if (status.petId == petId) return &status;
  }
  return nullptr;
}

const NewApparelHintStatus* NewApparelHintStatusHandler::Find_(int petId) const {
  return const_cast<NewApparelHintStatusHandler*>(this)->Find_(petId);
}

// Null means there is no such list, and callers must check for it. With six entries, types 0 to 5
// are valid, while -1 and 6 give null.
std::vector<int>* NewApparelHintStatusHandler::Slot_(int petId, int apparelType) {
  NewApparelHintStatus* status = Find_(petId);
  // Entry i is slot i; a record of another shape has no such entry.
  if (status == nullptr || apparelType < 0 ||
      apparelType >= static_cast<int>(status->newApparelStatus.size())) {
    return nullptr;
  }
  return &status->newApparelStatus[static_cast<std::size_t>(apparelType)].isNotUse;
}

void NewApparelHintStatusHandler::Write_() {
  newApparelHintLocalTxtHolder_->WriteNewApparelHintStatus(apparelsStatus_);
}

NewApparelHintFacade::NewApparelHintFacade(
    std::shared_ptr<const ApparelTypeConverter> apparelTypeConverter,
    std::shared_ptr<NewApparelHintStatusHandler> newApparelHintStatusHandler,
    std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent,
    std::shared_ptr<ApparelPanelHandler> apparelPanelHandler)
    : apparelTypeConverter_(std::move(apparelTypeConverter)),
      newApparelHintStatusHandler_(std::move(newApparelHintStatusHandler)),
      selectPetContent_(std::move(selectPetContent)),
      apparelPanelHandler_(std::move(apparelPanelHandler)) {}

// Clears the hints of the pieces of an outfit for the selected cat. A piece that was not marked as
// new is passed over by UseApparelInData, so the outfit may mix old and new apparel.
void NewApparelHintFacade::InitializeNewApparelHint(const OutfitDefinition& outfit) {
  const int petId = selectPetContent_->GetSelectPetID();
  for (int id : {outfit.outfitHeadId, outfit.outfitEyesId, outfit.outfitMouthId, outfit.outfitBodyId,
                 outfit.outfitCoatId, outfit.outfitPantsId}) {
    // -1 marks a slot the outfit leaves empty, so there is no id to convert.
    if (id == -1) continue;
    newApparelHintStatusHandler_->UseApparelInData(
        petId, static_cast<int>(apparelTypeConverter_->ConvertApparelIdToType(id)), id);
  }
  // The panel's hints are opened after the loop, when all pieces have been taken off the lists.
  apparelPanelHandler_->OpenApparelTypeHint();
}

OpenSelectPetNewApparelHintHandler::OpenSelectPetNewApparelHintHandler(
    std::shared_ptr<PetRoomSystem::ActivityButtonPresenter> activityButtonPresenter,
    std::shared_ptr<PetSlotSystem::PetSlotButtonPresenter> petSlotButtonPresenter,
    std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent,
    std::shared_ptr<NewApparelHintStatusHandler> newApparelHintStatusHandler,
    std::shared_ptr<const PetRoomSystem::GetPlayerPetListProtocolHolder> getPlayerPetListProtocolHolder,
    std::shared_ptr<const PetRoomSystem::PetInRoomAmountSetting> petInRoomAmountSetting)
    : activityButtonPresenter_(std::move(activityButtonPresenter)),
      petSlotButtonPresenter_(std::move(petSlotButtonPresenter)),
      selectPetContent_(std::move(selectPetContent)),
      newApparelHintStatusHandler_(std::move(newApparelHintStatusHandler)),
      getPlayerPetListProtocolHolder_(std::move(getPlayerPetListProtocolHolder)),
      petInRoomAmountSetting_(std::move(petInRoomAmountSetting)) {}

// Sets every badge either open or closed, so it can be called again after any change without
// resetting the badges first.
void OpenSelectPetNewApparelHintHandler::CheckPetRoomUIApparelHint() {
  for (int slot = 0; slot < petInRoomAmountSetting_->PetAmount; ++slot) {
    // An empty slot (-1) has no record, so its badge is hidden.
    const int petId = getPlayerPetListProtocolHolder_->GetSlotPetId(slot);
    if (newApparelHintStatusHandler_->IsPetUseAllApparels(petId)) {
      petSlotButtonPresenter_->CloseNewApparelHint(slot);
    } else {
      petSlotButtonPresenter_->OpenNewApparelHint(slot);
    }
  }
  // The activity button follows the selected cat alone, whatever the other slots show.
  if (newApparelHintStatusHandler_->IsPetUseAllApparels(selectPetContent_->GetSelectPetID())) {
    activityButtonPresenter_->CloseNewApparelHint();
  } else {
    activityButtonPresenter_->OpenNewApparelHint();
  }
}

ENGINE_DI_FACTORY(NewApparelHintRegulator)
ENGINE_DI_FACTORY(NewApparelHintStatusHandler)
ENGINE_DI_FACTORY(NewApparelHintFacade)
ENGINE_DI_FACTORY(OpenSelectPetNewApparelHintHandler)

}  // namespace GameLogic::ApparelSystem

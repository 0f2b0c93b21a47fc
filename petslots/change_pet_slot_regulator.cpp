/*
 * Applies a chosen cat change to the room, carrying it through the room model, the cat views, the
 * slot buttons and the local award credit records. A swap is sorted into three cases: a cat from
 * the bag, a move to an empty slot, or an exchange between two slots. They all share one private
 * routine for the work on a single slot, which needs the room model switched first because it then
 * reads that slot's model. Each swap ends by selecting the target slot and announcing it.
 */
#include "petslots/change_pet_slot_regulator.h"

#include "apparel/customize/pet_customize_apparel_updater.h"
#include "engine/container/factory.h"
#include "network/serverdata/server_clock.h"
#include "petroom/definitions/pet_info_tables.h"
#include "petroom/definitions/pet_level_tables.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/models/pet_model.h"
#include "petroom/pet_info_finder.h"
#include "petroom/pet_room_model.h"
#include "petroom/views/composite_pet_view_container.h"
#include "petroom/views/pet_presenter.h"
#include "petslots/buttons/pet_slot_button_presenter.h"
#include "petslots/changing/change_pet_slot_information.h"
#include "petslots/localdata/pet_award_credit_records.h"
#include "petslots/select_pet_presenter.h"
#include "petslots/selecting/select_pet_handler.h"

namespace GameLogic::PetSlotSystem {

ChangePetSlotRegulator::ChangePetSlotRegulator(
    std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petList,
    std::shared_ptr<PetRoomSystem::IPetRoomModel> petRoomModel,
    std::shared_ptr<PetRoomSystem::PetInfoTable> petInfoTable,
    std::shared_ptr<PetRoomSystem::PetLevelUpgradeSettingTable> levelTable,
    std::shared_ptr<PetRoomSystem::PetUpgradeLevelAwardLoader> levelAwardLoader,
    std::shared_ptr<PetRoomSystem::CompositePetModel> compositePetModel,
    std::shared_ptr<PetRoomSystem::CompositePetViewContainer> pets,
    std::shared_ptr<ApparelSystem::PetCustomizeApparelUpdater> apparelUpdater,
    std::shared_ptr<PetSlotButtonPresenter> petSlotButtonPresenter,
    std::shared_ptr<SelectPetHandler> selectPetHandler,
    std::shared_ptr<SelectPetPresenter> selectPetPresenter,
    std::shared_ptr<PetRoomSystem::PetInfoFinder> petInfoFinder,
    std::shared_ptr<IPetAwardCreditStatusLocalTxtHolder> awardCreditStatus,
    std::shared_ptr<GameNetwork::GameDateTimeTempHolder> serverTime)
    : petList_(std::move(petList)),
      petRoomModel_(std::move(petRoomModel)),
      petInfoTable_(std::move(petInfoTable)),
      levelTable_(std::move(levelTable)),
      levelAwardLoader_(std::move(levelAwardLoader)),
      compositePetModel_(std::move(compositePetModel)),
      pets_(std::move(pets)),
      apparelUpdater_(std::move(apparelUpdater)),
      petSlotButtonPresenter_(std::move(petSlotButtonPresenter)),
      selectPetHandler_(std::move(selectPetHandler)),
      selectPetPresenter_(std::move(selectPetPresenter)),
      petInfoFinder_(std::move(petInfoFinder)),
      awardCreditStatus_(std::move(awardCreditStatus)),
      serverTime_(std::move(serverTime)) {}

// Does the slot work alone: no timer reset, no selection and no swap event, unlike SwapPetSetting.
void ChangePetSlotRegulator::SetPetSetting(int petId, int slot) { SwitchPetSetting_(petId, slot, true); }

void ChangePetSlotRegulator::SwapPetSetting(const ChangePetSlotInformation& information) {
  const int picked = information.SelectPetId;
  const int pickedSlot = information.SelectPetSlotIndex;
  const int target = information.TargetPetId;
  const int targetSlot = information.TargetPetSlotIndex;
  // A cat from the bag leaves no room slot to clear. If cat 7 replaces cat 3 in slot 1, both
  // timers are reset and 7 takes the slot; with a target of -1 there is no second timer to reset.
  if (pickedSlot == petInBagSlotNumber_) {
    ResetAwardCreditTimer_(picked);
    if (target != -1) ResetAwardCreditTimer_(target);
    SwitchPetSetting_(picked, targetSlot, true);
  } else if (target == -1) {
    // A move to an empty slot: cat 7 going from slot 0 to slot 2 is set up in 2, then slot 0 turns
    // vacant, hides its cat and shows the default icon.
    SwitchPetSetting_(picked, targetSlot, true);
    petSlotButtonPresenter_->SetVacancyStatus(pickedSlot);
    pets_->HideSlotPet(pickedSlot);
    petSlotButtonPresenter_->SetDefaultPetVarietyIcon(pickedSlot);
  } else {
    // An exchange: with cat 7 in slot 0 and cat 3 in slot 2, the model puts 7 in 2 and 3 in 0.
    // Both model switches come before either slot is refreshed, so the refreshes read the final
    // arrangement.
    ResetAwardCreditTimer_(picked);
    petRoomModel_->SwitchPetModel(picked, targetSlot);
    ResetAwardCreditTimer_(target);
    petRoomModel_->SwitchPetModel(target, pickedSlot);
    // False, since the model was switched above and must not be switched a second time.
    SwitchPetSetting_(picked, targetSlot, false);
    SwitchPetSetting_(target, pickedSlot, false);
    RefreshSelectedPetPanel_();
  }
  // SwitchPetSetting_ leaves the target's button in Activation, so selecting has to come after it.
  selectPetHandler_->SelectPet(targetSlot);
  // Invoked last, so listeners run once the whole change is in place.
  onSwapPetEnd_.Invoke(targetSlot);
}

// Brings one slot in line with its cat. Pass withModel as false just when the caller has already
// switched the room model for this cat and slot.
void ChangePetSlotRegulator::SwitchPetSetting_(int petId, int slot, bool withModel) {
  if (withModel) petRoomModel_->SwitchPetModel(petId, slot);
  const auto state = petList_->GetPetStateByPetId(petId);
  // Copies level and intimacy from the player's cat list into the slot's model, which is why the
  // switch above comes first.
  petRoomModel_->SetPetIntimacyWithPetSlotIndex(slot, state.Level, state.CurrentIntimacy);
  const auto slotModel = petRoomModel_->GetPetModelBySlotIndex(slot);
  const auto info = petInfoTable_->Get(petId);
  // Without a slot model, a cat info entry or a level row, the upgrade setting is skipped and the
  // remaining steps still run.
  if (slotModel && info) {
    if (auto row = levelTable_->Get(info->UpgradeSettingIndex)) slotModel->SetUpgradeLevelSetting(*row);
  }
  if (auto model = petRoomModel_->GetPetModel(petId)) {
    if (auto coins = levelAwardLoader_->Get(petId)) model->SetUpgradeLevelAward(*coins);
  }
  compositePetModel_->SwitchPetAwardCreditDuration(petId, slot);
  pets_->SetPetRarity(slot, petInfoFinder_->GetPetRarity(petId));
  apparelUpdater_->InitializePetCustomizeFromClient(pets_->GetPetCustomize(slot), slot);
  pets_->SwitchPetSlot(petId, slot);
  pets_->ShowPetView(slot);
  petSlotButtonPresenter_->SetPetSlotButtonDisplay(petId, slot);
  petSlotButtonPresenter_->SetActivationStatus(slot);
  // The result is dereferenced unchecked, so the slot must have a cat view by now; SwitchPetSlot
  // has to run earlier.
  pets_->GetPetOfSlotIndex(slot)->PetGoAway();
}

// Records the cat's list state, whether its timer is stopped, and the server time at the call.
// SwapPetSetting runs it for a cat before switching that cat's model.
void ChangePetSlotRegulator::ResetAwardCreditTimer_(int petId) {
  const auto pet = petList_->GetPetStateByPetId(petId);
  awardCreditStatus_->SetPetAwardCreditTimer(
      ResetAwardCreditTimerData{pet, pet.IsAwardCreditTimeStop(), serverTime_->GetAccuracyServerTime()});
}

void ChangePetSlotRegulator::RefreshSelectedPetPanel_() {
  const auto pet = petRoomModel_->GetCurrentPetModel();
  // With no current cat the panel keeps what it shows.
  if (!pet) return;
  selectPetPresenter_->SetPetLevel(pet->GetLevel());
  // A level needing no intimacy shows a full bar rather than dividing by zero.
  const int needed = pet->GetCurrentUpgradeAmount();
  // Intimacy 30 of 120 gives 0.25; the casts matter, as integer division would give 0.
  selectPetPresenter_->SetLevelProgress(
      needed > 0 ? static_cast<float>(pet->GetCurrentIntimacy()) / static_cast<float>(needed) : 1.0f);
  selectPetPresenter_->SetPetName(petInfoFinder_->FindName(pet->GetPetId()));
}

ENGINE_DI_FACTORY(ChangePetSlotRegulator)

}  // namespace GameLogic::PetSlotSystem

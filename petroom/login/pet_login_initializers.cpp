/*
 * Copies what the server sent about the player's cats into the objects the room works with. The
 * two initializers read the protocol holders, so the answers must have arrived before they are
 * called, while PetModelUpdater reads the definition tables for the current slot model.
 */
#include "petroom/login/pet_login_initializers.h"

#include "apparel/pet_apparel_info_temp_holder.h"
#include "engine/container/factory.h"
#include "network/holders/protocol_holders.h"
#include "network/records/pet_records.h"
#include "petroom/definitions/pet_info_tables.h"
#include "petroom/definitions/pet_level_tables.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/models/pet_model.h"
#include "petroom/pet_room_model.h"
#include "petslots/change_pet_slot_regulator.h"
#include "petslots/select_pet_content.h"

namespace GameLogic::PetRoomSystem {

void PetInformationInitializer::InitializeSelectPetInformation() {
  const auto& states = petListHolder_->GetPetStates();
  // A separate pass, so that every cat has its apparel entry before the first one is put into a
  // slot.
  for (const auto& state : states) apparelHolder_->AddPet(state.PetID);
  for (const auto& state : states) {
    // A RoomSlot of -1 marks a cat outside the room; slot 0 is a real slot.
    if (state.RoomSlot != -1) slotRegulator_->SetPetSetting(state.PetID, state.RoomSlot);
  }
}

void PetIntimacyInitializer::InitializePetIntimacyData() {
  for (const auto& state : petListHolder_->GetPetStates()) {
    petRoomModel_->SetPetIntimacy(state.PetID, state.Level, state.CurrentIntimacy);
  }
}

void PetIntimacyInitializer::SetCurrentPetIntimacy() {
  petRoomModel_->SetPetIntimacy(intimacyHolder_->GetPetId(), intimacyHolder_->GetPetLevel(),
                                intimacyHolder_->GetPetIntimacy());
}

void PetModelUpdater::SetPetUpgradeDefinition() {
  const auto pet = petInfoTable_->Get(selectPetContent_->GetSelectPetID());
  const auto model = petRoomModel_->GetCurrentPetModel();
  if (!pet || !model) return;
  // The two tables are looked up separately, so a missing level row does not keep the coin row
  // from being set.
  if (auto row = levelTable_->Get(pet->UpgradeSettingIndex)) model->SetUpgradeLevelSetting(*row);
  if (auto coins = awardTable_->Get(model->GetPetId())) model->SetUpgradeLevelAward(*coins);
}

ENGINE_DI_FACTORY(PetInformationInitializer)
ENGINE_DI_FACTORY(PetIntimacyInitializer)
ENGINE_DI_FACTORY(PetModelUpdater)

}  // namespace GameLogic::PetRoomSystem

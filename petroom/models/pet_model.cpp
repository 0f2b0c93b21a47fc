/*
 * Keeps the state of the room's cats by slot. CompositePetModel builds an intimacy model, a
 * coin-yield clock and a PetModel sharing both for each slot, so a change made through one holder
 * shows in the other. PetModel turns levels into table lookups and passes time questions to its
 * clock with its own cat id. CreatePets must run before slots are looked up.
 */
#include "petroom/models/pet_model.h"

#include <algorithm>
#include <string>

#include "engine/container/factory.h"
#include "framework/exceptions.h"
#include "petroom/definitions/pet_info_tables.h"
#include "petslots/awardcredit/pet_award_credit_time_model.h"
#include "petslots/definitions/pet_slot_loaders.h"
#include "petslots/localdata/pet_award_credit_records.h"

namespace GameLogic::PetRoomSystem {

namespace {
// The element at index, clamped into the array; 0 for an empty one.
int Clamped(const std::vector<int>& values, int index) {
  // Checked first because std::clamp requires a low bound not above the high one, and an empty
  // table would give -1. With three values, index -1 reads the first and index 5 the third.
  if (values.empty()) return 0;
  return values[std::clamp(index, 0, static_cast<int>(values.size()) - 1)];
}
}  // namespace

void PetModel::SetUpgradeLevelSetting(PetLevelUpgradeSetting setting) {
  levelUpgradeSetting_ = std::move(setting);
  // The need is a stored copy. SetPetIntimacy does not refresh it, so SetCurrentUpgradeAmount has
  // to follow a level change.
  SetCurrentUpgradeAmount();
}

int PetModel::GetUpgradeLevelAmountOfSettingIndex(int index) const {
  return Clamped(levelUpgradeSetting_.upgradeAmounts, index);
}

int PetModel::GetUpgradeCoinAwardAmount(int index) const {
  return Clamped(upgradeAwardCoinSetting_.coinAmounts_, index);
}

// The clock is optional in the constructor; the time methods go through here and so throw instead
// of following a null pointer.
PetAwardCreditTimeModel& PetModel::Clock_() const {
  if (!petAwardCreditTimeModel_) {
    throw GameFramework::NullReferenceException("PetModel of slot " + std::to_string(petSlotIndex_) +
                                                " has no coin-yield clock");
  }
  return *petAwardCreditTimeModel_;
}

int PetModel::GetPetAwardCreditUpdateDuration() const { return Clock_().changeDuration; }

void PetModel::ResetPetAwardCreditTime(GameFramework::DateTime serverTime) {
  // petId_ is -1 until SetPetId is called, and the clock would get that value.
  Clock_().ResetChangeDateTime(petId_, serverTime);
}

int PetModel::GetNextChangePetAwardCreditTime(GameFramework::DateTime serverTime) {
  return Clock_().GetNextChangeDateTime(petId_, serverTime);
}

const PetSlotSystem::PetAwardCreditRemainData& PetModel::GetAwardCreditRemainData(
    GameFramework::DateTime serverTime) {
  return Clock_().GetAwardCreditRemainData(petId_, GetLevel(), serverTime);
}

CompositePetModel::CompositePetModel(
    std::shared_ptr<PetInfoTable> petInfoTable,
    std::shared_ptr<PetSlotSystem::PetAwardCreditTable> petAwardCreditTable,
    std::shared_ptr<PetSlotSystem::IPetAwardCreditStatusLocalTxtHolder> petAwardCreditStatusHolder)
    : petInfoTable_(std::move(petInfoTable)),
      petAwardCreditTable_(std::move(petAwardCreditTable)),
      petAwardCreditStatusLocalTxtHolder_(std::move(petAwardCreditStatusHolder)) {}

void CompositePetModel::CreatePets(int petAmount) {
  const auto first = petInfoTable_->Get(0);
  const int treasureBox = first ? first->TreasureLevelBoxId : 0;
  // Only this object's pointers are dropped: a PetModel still held elsewhere lives on with its old
  // clock, so callers must fetch their models again.
  intimacyModels_.clear();
  petsAwardCredit_.clear();
  petModels_.clear();
  for (int slot = 0; slot < petAmount; ++slot) {
    intimacyModels_.push_back(std::make_shared<PetIntimacyModel>());
    petsAwardCredit_.push_back(
        std::make_shared<PetAwardCreditTimeModel>(petAwardCreditStatusLocalTxtHolder_, petAwardCreditTable_));
    petsAwardCredit_.back()->changeDuration = petAwardCreditTable_->GetAwardCreditDurationTime(slot);
  }
  for (int slot = 0; slot < petAmount; ++slot) {
    petModels_.push_back(
        std::make_shared<PetModel>(intimacyModels_[slot], treasureBox, slot, petsAwardCredit_[slot]));
  }
}

std::shared_ptr<PetModel> CompositePetModel::GetPetModel(int slot) const {
  // Before CreatePets the list is empty and each slot throws; with three slots, 0 to 2 are valid.
  if (slot < 0 || slot >= static_cast<int>(petModels_.size())) {
    throw GameFramework::ArgumentOutOfRangeException("slot");
  }
  return petModels_[slot];
}

void CompositePetModel::SwitchPetAwardCreditDuration(int petId, int slot) {
  if (slot < 0 || slot >= static_cast<int>(petsAwardCredit_.size())) {
    throw GameFramework::ArgumentOutOfRangeException("slot");
  }
  // Changes only the cycle length, which the slot's PetModel sees at once through the shared
  // clock. The model's cat id is set separately with SetPetId.
  petsAwardCredit_[slot]->changeDuration = petAwardCreditTable_->GetAwardCreditDurationTime(petId);
}

ENGINE_DI_FACTORY(CompositePetModel)

}  // namespace GameLogic::PetRoomSystem

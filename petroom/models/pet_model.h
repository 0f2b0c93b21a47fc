#pragma once
// One model per room slot: the cat in it, its level and intimacy and its level tables.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "framework/localdata/regulate_date_time_parser.h"
#include "petroom/definitions/pet_level_tables.h"

namespace GameLogic::PetSlotSystem {
class IPetAwardCreditStatusLocalTxtHolder;
class PetAwardCreditTable;
class PetAwardCreditTimeModel;
struct PetAwardCreditRemainData;
}  // namespace GameLogic::PetSlotSystem

namespace GameLogic::PetRoomSystem {

class PetInfoTable;
using PetSlotSystem::PetAwardCreditTimeModel;

class PetIntimacyModel {
 public:
  void SetPetIntimacy(int level, int currentIntimacy) {
    this->level = level;
    this->currentIntimacy = currentIntimacy;
  }

  int level = 1;
  int upgradeLevelAmount = 0;  // need of the current level
  int currentIntimacy = 0;
};

class PetModel {
 public:
  PetModel(std::shared_ptr<PetIntimacyModel> intimacyModel, int treasureLevelBoxId, int petSlotIndex,
           std::shared_ptr<PetAwardCreditTimeModel> petAwardCreditTimeModel = nullptr)
      : intimacyModel_(std::move(intimacyModel)),
        petAwardCreditTimeModel_(std::move(petAwardCreditTimeModel)),
        treasureLevelBoxId_(treasureLevelBoxId),
        petSlotIndex_(petSlotIndex) {}

  int GetPetId() const { return petId_; }
  void SetPetId(int petId) { petId_ = petId; }
  int GetPetSlotIndex() const { return petSlotIndex_; }
  void SetPetSlotIndex(int slot) { petSlotIndex_ = slot; }
  int GetLevel() const { return intimacyModel_->level; }
  int GetCurrentIntimacy() const { return intimacyModel_->currentIntimacy; }
  void SetPetIntimacy(int level, int currentIntimacy) {
    intimacyModel_->SetPetIntimacy(level, currentIntimacy);
  }
  void UnlockPetModel() { isActive_ = true; }
  void LockPetModel() { isActive_ = false; }
  bool IsPetActive() const { return isActive_; }
  // Keeps the table and copies the current level's need.
  void SetUpgradeLevelSetting(PetLevelUpgradeSetting setting);
  void SetCurrentUpgradeAmount() { intimacyModel_->upgradeLevelAmount = GetCurrentUpgradeAmount(); }
  // The need of the current level. Levels outside the table read its nearest end; an empty table needs 0.
  int GetCurrentUpgradeAmount() const { return GetUpgradeLevelAmountOfSettingIndex(GetLevel() - 1); }
  int GetPetMaxLevel() const { return static_cast<int>(levelUpgradeSetting_.upgradeAmounts.size()); }
  int GetUpgradeLevelAmountOfSettingIndex(int index) const;
  void SetUpgradeLevelAward(UpgradeAwardCoinSetting setting) {
    upgradeAwardCoinSetting_ = std::move(setting);
  }
  // Coins of element index (clamped like the level lookups); 0 without a table.
  int GetUpgradeCoinAwardAmount(int index) const;
  void SetTreasureBoxIndex(int index) { treasureLevelBoxId_ = index; }
  int GetTreasureBoxIndex() const { return treasureLevelBoxId_; }
  const PetIntimacyModel& IntimacyModel() const { return *intimacyModel_; }
  // The slot's coin-yield clock, for the cat in the slot (a model made without one raises
  // NullReferenceException).
  int GetPetAwardCreditUpdateDuration() const;
  void ResetPetAwardCreditTime(GameFramework::DateTime serverTime);
  int GetNextChangePetAwardCreditTime(GameFramework::DateTime serverTime);
  const PetSlotSystem::PetAwardCreditRemainData& GetAwardCreditRemainData(GameFramework::DateTime serverTime);

 private:
  PetAwardCreditTimeModel& Clock_() const;

  std::shared_ptr<PetIntimacyModel> intimacyModel_;
  std::shared_ptr<PetAwardCreditTimeModel> petAwardCreditTimeModel_;
  PetLevelUpgradeSetting levelUpgradeSetting_;
  UpgradeAwardCoinSetting upgradeAwardCoinSetting_;
  int treasureLevelBoxId_ = 0;
  int petId_ = -1;
  bool isActive_ = false;
  int petSlotIndex_ = 0;
};

// The room's slot models, made once per scene.
class CompositePetModel {
 public:
  using Inject = Engine::DI::Deps<PetInfoTable, PetSlotSystem::PetAwardCreditTable,
                                  PetSlotSystem::IPetAwardCreditStatusLocalTxtHolder>;
  CompositePetModel(
      std::shared_ptr<PetInfoTable> petInfoTable,
      std::shared_ptr<PetSlotSystem::PetAwardCreditTable> petAwardCreditTable,
      std::shared_ptr<PetSlotSystem::IPetAwardCreditStatusLocalTxtHolder> petAwardCreditStatusHolder);
  // n empty, inactive slot models (level 1) carrying cat 0's treasure box; clock i runs on the cycle of
  // cat id i until a cat is placed in slot i.
  void CreatePets(int petAmount);
  // Out of range: ArgumentOutOfRangeException "slot".
  std::shared_ptr<PetModel> GetPetModel(int slot) const;
  int GetPetAmount() const { return static_cast<int>(petModels_.size()); }
  // The slot's clock takes the cycle of the cat placed in it.
  void SwitchPetAwardCreditDuration(int petId, int slot);

 private:
  std::shared_ptr<PetInfoTable> petInfoTable_;
  std::shared_ptr<PetSlotSystem::PetAwardCreditTable> petAwardCreditTable_;
  std::shared_ptr<PetSlotSystem::IPetAwardCreditStatusLocalTxtHolder> petAwardCreditStatusLocalTxtHolder_;
  std::vector<std::shared_ptr<PetIntimacyModel>> intimacyModels_;
  std::vector<std::shared_ptr<PetAwardCreditTimeModel>> petsAwardCredit_;
  std::vector<std::shared_ptr<PetModel>> petModels_;
};
ENGINE_DI_FACTORY_DECL(CompositePetModel)

}  // namespace GameLogic::PetRoomSystem

#pragma once
// One model per room slot: the cat in it, its level and intimacy and its level tables.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "petroom/definitions/pet_level_tables.h"

namespace GameLogic::PetRoomSystem {

class PetInfoTable;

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
  PetModel(std::shared_ptr<PetIntimacyModel> intimacyModel, int treasureLevelBoxId, int petSlotIndex)
      : intimacyModel_(std::move(intimacyModel)),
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

 private:
  std::shared_ptr<PetIntimacyModel> intimacyModel_;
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
  using Inject = Engine::DI::Deps<PetInfoTable>;
  explicit CompositePetModel(std::shared_ptr<PetInfoTable> petInfoTable)
      : petInfoTable_(std::move(petInfoTable)) {}
  // n empty, inactive slot models (level 1) carrying cat 0's treasure box.
  void CreatePets(int petAmount);
  // Out of range: ArgumentOutOfRangeException "slot".
  std::shared_ptr<PetModel> GetPetModel(int slot) const;
  int GetPetAmount() const { return static_cast<int>(petModels_.size()); }

 private:
  std::shared_ptr<PetInfoTable> petInfoTable_;
  std::vector<std::shared_ptr<PetIntimacyModel>> intimacyModels_;
  std::vector<std::shared_ptr<PetModel>> petModels_;
};
ENGINE_DI_FACTORY_DECL(CompositePetModel)

}  // namespace GameLogic::PetRoomSystem

#include "petroom/models/pet_model.h"

#include <algorithm>

#include "engine/container/factory.h"
#include "framework/exceptions.h"
#include "petroom/definitions/pet_info_tables.h"

namespace GameLogic::PetRoomSystem {

namespace {
// The element at index, clamped into the array; 0 for an empty one.
int Clamped(const std::vector<int>& values, int index) {
  if (values.empty()) return 0;
  return values[std::clamp(index, 0, static_cast<int>(values.size()) - 1)];
}
}  // namespace

void PetModel::SetUpgradeLevelSetting(PetLevelUpgradeSetting setting) {
  levelUpgradeSetting_ = std::move(setting);
  SetCurrentUpgradeAmount();
}

int PetModel::GetUpgradeLevelAmountOfSettingIndex(int index) const {
  return Clamped(levelUpgradeSetting_.upgradeAmounts, index);
}

int PetModel::GetUpgradeCoinAwardAmount(int index) const {
  return Clamped(upgradeAwardCoinSetting_.coinAmounts_, index);
}

void CompositePetModel::CreatePets(int petAmount) {
  const auto first = petInfoTable_->Get(0);
  const int treasureBox = first ? first->TreasureLevelBoxId : 0;
  intimacyModels_.clear();
  petModels_.clear();
  for (int slot = 0; slot < petAmount; ++slot) {
    intimacyModels_.push_back(std::make_shared<PetIntimacyModel>());
    petModels_.push_back(std::make_shared<PetModel>(intimacyModels_.back(), treasureBox, slot));
  }
}

std::shared_ptr<PetModel> CompositePetModel::GetPetModel(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(petModels_.size())) {
    throw GameFramework::ArgumentOutOfRangeException("slot");
  }
  return petModels_[slot];
}

ENGINE_DI_FACTORY(CompositePetModel)

}  // namespace GameLogic::PetRoomSystem

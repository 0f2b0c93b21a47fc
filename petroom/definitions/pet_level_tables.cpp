/*
 * Reads two CSV files whose rows hold an id followed by a run of whole numbers, and finds such a
 * row again by its id. The loaders differ in how much of a row they take: all cells after the id,
 * or a fixed count. Lookups return a copy of the first match, or nothing.
 */
#include "petroom/definitions/pet_level_tables.h"

#include "engine/container/factory.h"
#include "framework/files/csv_table_loader.h"
#include "framework/files/int_parser.h"

namespace GameLogic::PetRoomSystem {

std::optional<PetLevelUpgradeSetting> PetLevelUpgradeSettingTable::Get(int id) const {
  for (const auto& setting : settings_) {
    if (setting.id == id) return setting;
  }
  return std::nullopt;
}

std::optional<UpgradeAwardCoinSetting> UpgradeAwardCoinSettingTable::Get(int petId) const {
  for (const auto& setting : settings_) {
    if (setting.id == petId) return setting;
  }
  return std::nullopt;
}

void PetLevelUpgradeSettingLoader::Load(const std::string& fileName) {
  auto table = csvTableLoader_->Load(fileName, 1);
  for (int i = 0; i < table->GetTotalCounts(); ++i) {
    const GameFramework::RowDataSet row = table->GetRowDataSet(i);
    PetLevelUpgradeSetting setting;
    setting.id = GameFramework::ParseIntCell(row.Get(0));
    // Cell 0 is the id, so a row of six cells gives five amounts; rows may differ in length.
    setting.upgradeAmounts = GameFramework::IntParser().Parse(row.GetSegmentData(1, row.GetTotal() - 1));
    table_->Add(std::move(setting));
  }
}

void PetUpgradeLevelAwardLoader::Load(const std::string& filePath) {
  auto table = csvTableLoader_->Load(filePath, 1);
  for (int i = 0; i < table->GetTotalCounts(); ++i) {
    const GameFramework::RowDataSet row = table->GetRowDataSet(i);
    UpgradeAwardCoinSetting setting;
    setting.id = GameFramework::ParseIntCell(row.Get(0));
    // Takes kCoinAmounts cells from cell 1 on; later cells are ignored.
    setting.coinAmounts_ =
        GameFramework::IntParser().Parse(row.GetSegmentData(1, UpgradeAwardCoinSetting::kCoinAmounts));
    table_->Add(std::move(setting));
  }
}

ENGINE_DI_FACTORY(PetLevelUpgradeSettingTable)
ENGINE_DI_FACTORY(PetLevelUpgradeSettingLoader)
ENGINE_DI_FACTORY(UpgradeAwardCoinSettingTable)
ENGINE_DI_FACTORY(PetUpgradeLevelAwardLoader)

}  // namespace GameLogic::PetRoomSystem

/*
 * Reads two CSV tables into memory and answers lookups on them: credits awarded per cat and level,
 * and the conditions for unlocking each slot. Each loader turns rows into structs and adds them to
 * its table, so lookups find nothing until Load has run. Searches are linear, and the first
 * matching row wins if a key occurs twice.
 */
#include "petslots/definitions/pet_slot_loaders.h"

#include "engine/container/factory.h"
#include "framework/files/csv_table_loader.h"
#include "framework/files/int_parser.h"

namespace GameLogic::PetSlotSystem {

const PetAwardCreditSetting* PetAwardCreditTable::Find_(int petId) const {
  for (const auto& info : infos_) {
    if (info.id == petId) return &info;
  }
  return nullptr;
}

// An unknown cat gives a default-constructed setting, not an error, so callers need no null check.
PetAwardCreditSetting PetAwardCreditTable::Get(int petId) const {
  const PetAwardCreditSetting* info = Find_(petId);
  return info ? *info : PetAwardCreditSetting{};
}

// The index counts from 0: with three amounts, 0 to 2 are valid and 3 returns 0. An unknown cat
// also returns 0.
int PetAwardCreditTable::GetCredit(int petId, int levelIndex) const {
  const PetAwardCreditSetting* info = Find_(petId);
  if (!info || levelIndex < 0 || levelIndex >= static_cast<int>(info->creditAmounts.size())) return 0;
  return info->creditAmounts[levelIndex];
}

void PetAwardCreditLoader::Load(const std::string& fileName) {
  // The shared table is refilled by the next load, so every row is read here.
  auto table = csvTableLoader_->Load(fileName, 1);
  for (int i = 0; i < table->GetTotalCounts(); ++i) {
    const GameFramework::RowDataSet row = table->GetRowDataSet(i);
    PetAwardCreditSetting setting;
    setting.id = GameFramework::ParseIntCell(row.Get(0));
    // Column 1 is not read; the credit amounts start at column 3.
    setting.durationTime = GameFramework::ParseIntCell(row.Get(2));
    setting.creditAmounts = GameFramework::IntParser().Parse(row.GetSegmentData(3, kCreditAmounts));
    table_->Add(std::move(setting));
  }
}

// Returns null when no row has this slot, so callers must check before use.
const UnlockPetSlotInformation* UnlockPetSlotTable::GetInformationByPetSlotIndex(int slot) const {
  for (const auto& information : information_) {
    if (information.PetSlotIndex == slot) return &information;
  }
  return nullptr;
}

std::vector<UnlockPetSlotInformation> UnlockPetSlotTable::GetUnlockPetSlotInformationWithLevel() const {
  std::vector<UnlockPetSlotInformation> rows;
  for (const auto& information : information_) {
    // A level of -1 marks a slot without a room-level condition. Such rows are left out, and the
    // rest keep their table order.
    if (information.UnlockPetRoomLevel != -1) rows.push_back(information);
  }
  return rows;
}

void UnlockPetSlotLoader::Load(const std::string& fileName) {
  auto table = csvTableLoader_->Load(fileName, 1);
  for (int i = 0; i < table->GetTotalCounts(); ++i) {
    const GameFramework::RowDataSet row = table->GetRowDataSet(i);
    UnlockPetSlotInformation information;
    information.PetSlotIndex = GameFramework::ParseIntCell(row.Get(0));
    information.UnlockPetRoomLevel = GameFramework::ParseIntCell(row.Get(1));
    information.UnlockCurrencyType = GameFramework::ParseIntCell(row.Get(2));
    information.UnlockCurrencyAmount = GameFramework::ParseIntCell(row.Get(3));
    // Added by value while the row is at hand, so nothing refers back to the CSV table.
    table_->AddInformation(information);
  }
}

ENGINE_DI_FACTORY(PetAwardCreditTable)
ENGINE_DI_FACTORY(PetAwardCreditLoader)
ENGINE_DI_FACTORY(UnlockPetSlotTable)
ENGINE_DI_FACTORY(UnlockPetSlotLoader)

}  // namespace GameLogic::PetSlotSystem

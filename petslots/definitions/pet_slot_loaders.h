#pragma once
// The coin-yield table and the slot-unlock table, with their loaders.
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"

namespace GameFramework {
class CsvTableLoader;
}

namespace GameLogic::PetSlotSystem {

// One cat kind's coin cycle: its length and the coins of one full cycle per cat level 1 .. 100.
struct PetAwardCreditSetting {
  int id = 0;
  int durationTime = 0;  // seconds
  std::vector<int> creditAmounts;
};

// The cats' coin cycles, in file order; one per scene container.
class PetAwardCreditTable {
 public:
  void Add(PetAwardCreditSetting setting) { infos_.push_back(std::move(setting)); }
  // The first row with the id; a new empty setting when none has it.
  PetAwardCreditSetting Get(int petId) const;
  // 0 for an id not in the table.
  int GetAwardCreditDurationTime(int petId) const { return Get(petId).durationTime; }
  // Coins of one full cycle at the level index (level - 1); 0 for an unknown id or an index past the
  // amounts.
  int GetCredit(int petId, int levelIndex) const;
  int Count() const { return static_cast<int>(infos_.size()); }

 private:
  const PetAwardCreditSetting* Find_(int petId) const;

  std::vector<PetAwardCreditSetting> infos_;
};
ENGINE_DI_FACTORY_DECL(PetAwardCreditTable)

class PetAwardCreditLoader {
 public:
  static constexpr int kCreditAmounts = 100;
  using Inject = Engine::DI::Deps<GameFramework::CsvTableLoader, PetAwardCreditTable>;
  PetAwardCreditLoader(std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader,
                       std::shared_ptr<PetAwardCreditTable> table)
      : csvTableLoader_(std::move(csvTableLoader)), table_(std::move(table)) {}
  // One setting per row: cell 0 the cat id, cell 2 the cycle length, cells 3 .. 102 the amounts. A row
  // short of cells or a cell that is no integer ends the load with its error.
  void Load(const std::string& fileName);

 private:
  std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader_;
  std::shared_ptr<PetAwardCreditTable> table_;
};
ENGINE_DI_FACTORY_DECL(PetAwardCreditLoader)

// How one room slot opens: at a room level (-1: never by level) or for a price.
struct UnlockPetSlotInformation {
  int PetSlotIndex = 0;
  int UnlockPetRoomLevel = -1;
  int UnlockCurrencyType = 0;  // CurrencyType: USD 0, Diamond 1, Coin 2, Yarn 3, SilverVine 4
  int UnlockCurrencyAmount = 0;
};

// The slots' unlock rows, in file order; one per scene container.
class UnlockPetSlotTable {
 public:
  void AddInformation(UnlockPetSlotInformation information) { information_.push_back(information); }
  // The first row of the slot; none when no row has it.
  const UnlockPetSlotInformation* GetInformationByPetSlotIndex(int slot) const;
  // The rows that open at a room level, in file order.
  std::vector<UnlockPetSlotInformation> GetUnlockPetSlotInformationWithLevel() const;
  const std::vector<UnlockPetSlotInformation>& Information() const { return information_; }

 private:
  std::vector<UnlockPetSlotInformation> information_;
};
ENGINE_DI_FACTORY_DECL(UnlockPetSlotTable)

class UnlockPetSlotLoader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CsvTableLoader, UnlockPetSlotTable>;
  UnlockPetSlotLoader(std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader,
                      std::shared_ptr<UnlockPetSlotTable> table)
      : csvTableLoader_(std::move(csvTableLoader)), table_(std::move(table)) {}
  // One row per line after the header: slot, room level, currency type, price. A row short of cells or
  // a cell that is no integer ends the load with its error.
  void Load(const std::string& fileName);

 private:
  std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader_;
  std::shared_ptr<UnlockPetSlotTable> table_;
};
ENGINE_DI_FACTORY_DECL(UnlockPetSlotLoader)

}  // namespace GameLogic::PetSlotSystem

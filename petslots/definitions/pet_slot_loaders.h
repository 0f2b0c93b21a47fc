#pragma once
// The coin-yield table and its loader, and the slot-unlock table loader (a stand-in until the feature
// lands).
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "framework/definitions/stand_in_loaders.h"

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

CATGAME_STAND_IN_LOADER(UnlockPetSlotLoader)

}  // namespace GameLogic::PetSlotSystem

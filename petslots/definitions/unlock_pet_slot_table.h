#pragma once
// The slot-unlock rows: per slot the room level that opens it (-1: bought only) and its price. Stand-in
// until the slot table lands: filled by hand, nothing loads it yet.
#include <optional>
#include <vector>

#include "engine/container/deps.h"

namespace GameLogic::PetSlotSystem {

struct UnlockPetSlotInformation {
  int PetSlotIndex = 0;
  int UnlockPetRoomLevel = -1;
  int UnlockCurrencyType = 0;  // CurrencyType: USD 0, Diamond 1, Coin 2, Yarn 3, SilverVine 4
  int UnlockCurrencyAmount = 0;
};

class UnlockPetSlotTable {
 public:
  void AddInformation(UnlockPetSlotInformation row) { information.push_back(row); }
  // The first row of the slot.
  std::optional<UnlockPetSlotInformation> GetInformationByPetSlotIndex(int slot) const {
    for (const auto& row : information) {
      if (row.PetSlotIndex == slot) return row;
    }
    return std::nullopt;
  }
  // The rows a room level opens, in file order.
  std::vector<UnlockPetSlotInformation> GetUnlockPetSlotInformationWithLevel() const {
    std::vector<UnlockPetSlotInformation> rows;
    for (const auto& row : information) {
      if (row.UnlockPetRoomLevel != -1) rows.push_back(row);
    }
    return rows;
  }

  std::vector<UnlockPetSlotInformation> information;
};
ENGINE_DI_FACTORY_DECL(UnlockPetSlotTable)

}  // namespace GameLogic::PetSlotSystem

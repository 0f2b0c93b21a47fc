#pragma once
// One row of the room level table.
#include <vector>

namespace GameLogic::PetRoomSystem {

// Element L - 1 is the experience that takes the room from level L to L + 1.
struct PetRoomLevelUpgradeSetting {
  int id = 0;
  std::vector<int> upgradeAmounts;
};

}  // namespace GameLogic::PetRoomSystem

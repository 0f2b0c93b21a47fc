#pragma once
// The room level at which a cat can be had.

namespace GameLogic::PetRoomSystem {

struct PetUnlockSetting {
  int petId = 0;
  int unlockLevel = 0;
};

}  // namespace GameLogic::PetRoomSystem

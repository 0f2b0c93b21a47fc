#pragma once
// The room level and experience of the last "GetPetRoomInfo" answer; the room level the game reads.
#include "engine/container/deps.h"

namespace GameLogic::PetRoomSystem {

class GetPetRoomInfoProtocolHolder {
 public:
  void SetPetRoomInfo(int level, int exp) {
    petRoomLevel = level;
    petRoomEXP = exp;
  }
  int GetPetRoomLevel() const { return petRoomLevel; }
  int GetPetRoomEXP() const { return petRoomEXP; }

 private:
  int petRoomLevel = 0;
  int petRoomEXP = 0;
};
ENGINE_DI_FACTORY_DECL(GetPetRoomInfoProtocolHolder)

}  // namespace GameLogic::PetRoomSystem

#pragma once
// What a game changed for the room's reward performance: the selected cat's and the room's level before and
// after, and the stars still to fly to the level bar.
#include "engine/container/deps.h"

namespace GameLogic::PetRoomSystem {

class IncreasePetLevelHolder {
 public:
  void SetBeforePetLevel(int level) { beforeLevel_ = level; }
  void SetAfterPetLevel(int level) { afterLevel_ = level; }
  void ResetPetLevel() { beforeLevel_ = afterLevel_ = 0; }
  int GetIncreasePetLevelAmount() const { return afterLevel_ - beforeLevel_; }

 private:
  int beforeLevel_ = 0;
  int afterLevel_ = 0;
};
ENGINE_DI_FACTORY_DECL(IncreasePetLevelHolder)

class IncreasePetRoomLevelHolder {
 public:
  void SetPetRoomBeforeLevel(int level) { petRoomBeforeLevel_ = level; }
  void SetPetRoomAfterLevel(int level) { petRoomAfterLevel_ = level; }
  void ResetPetRoomLevel() { petRoomBeforeLevel_ = petRoomAfterLevel_ = 0; }
  bool IsPetRoomLevelUp() const { return petRoomAfterLevel_ - petRoomBeforeLevel_ > 0; }

 private:
  int petRoomBeforeLevel_ = 0;
  int petRoomAfterLevel_ = 0;
};
ENGINE_DI_FACTORY_DECL(IncreasePetRoomLevelHolder)

// One star per cat level gained.
class IncreasePetStartHolder {
 public:
  void SetObtainStarAmount(int amount) { starAmount_ = amount; }
  int GetObtainStarAmount() const { return starAmount_; }
  void ResetObtainStarAmount() { starAmount_ = 0; }

 private:
  int starAmount_ = 0;
};
ENGINE_DI_FACTORY_DECL(IncreasePetStartHolder)

}  // namespace GameLogic::PetRoomSystem

#pragma once
// The selected cat's level and intimacy when the player entered a game, and the intimacy gained in it.
#include "engine/container/deps.h"

namespace GameLogic::RewardSystem {

class BeforeStatementPetStateHolder {
 public:
  void SetPetState(int level, int intimacy) {
    petLevel_ = level;
    petIntimacy_ = intimacy;
  }
  int GetPetLevel() const { return petLevel_; }
  int GetPetIntimacy() const { return petIntimacy_; }
  void SetIncreasePetIntimacy(int intimacy) { increasePetIntimacy_ = intimacy; }
  int GetIncreasePetIntimacy() const { return increasePetIntimacy_; }

 private:
  int petLevel_ = 0;
  int petIntimacy_ = 0;
  int increasePetIntimacy_ = 0;
};
ENGINE_DI_FACTORY_DECL(BeforeStatementPetStateHolder)

}  // namespace GameLogic::RewardSystem

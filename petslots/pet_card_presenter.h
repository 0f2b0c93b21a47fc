#pragma once
// The pet card as the lucky coin reads it, until the pet card lands: its level credit is never given a
// value, so it reads 0.
#include "engine/container/deps.h"

namespace GameLogic::PetSlotSystem {

class PetCardPresenter {
 public:
  int GetLevelCredit() const { return maxCredit_; }
  void SetLevelCredit(int credit) { maxCredit_ = credit; }

 private:
  int maxCredit_ = 0;
};
ENGINE_DI_FACTORY_DECL(PetCardPresenter)

}  // namespace GameLogic::PetSlotSystem

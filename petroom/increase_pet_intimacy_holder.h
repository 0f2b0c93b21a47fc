#pragma once
// The intimacy gain pending for the selected cat, never below 0.
#include <algorithm>

#include "engine/container/deps.h"

namespace GameLogic::PetRoomSystem {

class IncreasePetIntimacyHolder {
 public:
  int GetIncreaseIntimacyAmount() const { return std::max(0, amount_); }
  void AddIntimacy(int amount) { amount_ += amount; }
  void ResetIntimacyAmount() { amount_ = 0; }

 private:
  int amount_ = 0;
};
ENGINE_DI_FACTORY_DECL(IncreasePetIntimacyHolder)

}  // namespace GameLogic::PetRoomSystem

#pragma once
// Puts a cat into a room slot. A stand-in until slot changes land: records where each cat was put.
#include <utility>
#include <vector>

#include "engine/container/deps.h"

namespace GameLogic::PetSlotSystem {

class ChangePetSlotRegulator {
 public:
  void SetPetSetting(int petId, int slot) { placed_.emplace_back(petId, slot); }
  // (cat id, slot) in call order.
  const std::vector<std::pair<int, int>>& Placed() const { return placed_; }

 private:
  std::vector<std::pair<int, int>> placed_;
};
ENGINE_DI_FACTORY_DECL(ChangePetSlotRegulator)

}  // namespace GameLogic::PetSlotSystem

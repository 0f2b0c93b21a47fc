#pragma once
// Puts a cat into a room slot. A stand-in until slot changes land: records where each cat was put and ends
// a swap with its target slot.
#include <functional>
#include <utility>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "petslots/changing/change_pet_slot_information.h"

namespace GameLogic::PetSlotSystem {

class ChangePetSlotRegulator {
 public:
  void SetPetSetting(int petId, int slot) { placed_.emplace_back(petId, slot); }
  void SwapPetSetting(const ChangePetSlotInformation& information) {
    placed_.emplace_back(information.SelectPetId, information.TargetPetSlotIndex);
    onSwapPetEnd_(information.TargetPetSlotIndex);
  }
  // The one action run with the target slot once a swap has been applied.
  Engine::Subscription RegisterOnSwapPetEndEvent(std::function<void(int)> action) {
    return onSwapPetEnd_.Register(std::move(action));
  }
  // (cat id, slot) in call order.
  const std::vector<std::pair<int, int>>& Placed() const { return placed_; }

 private:
  std::vector<std::pair<int, int>> placed_;
  Engine::SingleListener<int> onSwapPetEnd_;
};
ENGINE_DI_FACTORY_DECL(ChangePetSlotRegulator)

}  // namespace GameLogic::PetSlotSystem

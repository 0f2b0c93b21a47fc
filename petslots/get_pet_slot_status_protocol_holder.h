#pragma once
// Which room slots the server last said are unlocked, one flag per slot.
#include <vector>

#include "engine/container/deps.h"

namespace GameLogic::PetSlotSystem {

class GetPetSlotStatusProtocolHolder {
 public:
  void SetPetSlotStatus(const std::vector<bool>& states) { petSlotStatus_ = states; }
  std::vector<bool> GetPetSlotStatus() const { return petSlotStatus_; }
  // A slot past the server's flags counts as locked.
  bool GetPetSlotStatusBySlotIndex(int slot) const {
    return slot >= 0 && slot < static_cast<int>(petSlotStatus_.size()) && petSlotStatus_[slot];
  }
  int Count() const { return static_cast<int>(petSlotStatus_.size()); }

 private:
  std::vector<bool> petSlotStatus_;
};
ENGINE_DI_FACTORY_DECL(GetPetSlotStatusProtocolHolder)

}  // namespace GameLogic::PetSlotSystem

#pragma once
// The four ids of one slot change: the picked cat and where it stood, the target slot and its cat.

namespace GameLogic::PetSlotSystem {

struct ChangePetSlotInformation {
  int SelectPetId = -1;         // -1: no cat picked
  int SelectPetSlotIndex = -1;  // -1: the picked cat was in the bag
  int TargetPetId = -1;         // -1: the target slot was empty
  int TargetPetSlotIndex = -1;
};

}  // namespace GameLogic::PetSlotSystem

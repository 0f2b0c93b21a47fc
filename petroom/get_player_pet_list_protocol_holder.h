#pragma once
// The player's cats as the server last sent them, with the ownership and room-slot questions on them.
#include <vector>

#include "engine/container/deps.h"

namespace GameNetwork {
struct GetPlayerPetListResultPackage;
struct PetState;
}  // namespace GameNetwork

namespace GameLogic::PetRoomSystem {

class GetPlayerPetListProtocolHolder {
 public:
  using PetState = GameNetwork::PetState;
  // Replaces the whole list and its in-slot part (records are not merged).
  void SetPetList(const GameNetwork::GetPlayerPetListResultPackage& reply);
  const std::vector<PetState>& GetPetStates() const { return petStates_; }
  // The cats standing in a room slot, in the server's order.
  const std::vector<PetState>& GetInSlotPetState() const { return petInSlotStates_; }
  // The first record with the id or slot; none gives an empty record (every number 0).
  PetState GetPetStateByPetId(int petId) const;
  PetState GetPetStateByPetSlotIndex(int slot) const;
  bool IsPlayerOwnedPet(int petId) const;
  bool IsSlotInPet(int slot) const;
  // Id of the first cat in the slot, or -1.
  int GetSlotPetId(int slot) const;
  // The room slot of the cat with this id, or -1 when the player has no such cat.
  int GetPetIdBySlotIndex(int petId) const;
  // Every owned id, ascending.
  std::vector<int> GetActivationPetId() const;
  // The slots of the in-slot cats, ascending.
  std::vector<int> GetActivationSlotIndex() const;
  // Ids of the in-slot cats by slot ascending (stable for equal slots).
  std::vector<int> GetPetIdInSlot() const;
  int GetTotalInteractiveCounts() const;

 private:
  std::vector<PetState> petStates_;
  std::vector<PetState> petInSlotStates_;
};
ENGINE_DI_FACTORY_DECL(GetPlayerPetListProtocolHolder)

}  // namespace GameLogic::PetRoomSystem

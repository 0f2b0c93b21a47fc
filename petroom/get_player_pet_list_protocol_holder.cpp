/*
 * Answers questions about the player's cats from two lists filled together by SetPetList: every
 * record, and the subset with a room slot. Lookups scan the full list in server order, so the
 * first match wins when records repeat. Before the first reply both lists are empty, and lookups
 * give their "not found" result.
 */
#include "petroom/get_player_pet_list_protocol_holder.h"

#include <algorithm>

#include "engine/container/factory.h"
#include "network/records/pet_records.h"

namespace GameLogic::PetRoomSystem {

namespace {
// Has two uses: a RoomSlot with this value marks a cat outside the room, and the id and slot
// lookups return it when nothing matches.
constexpr int kNone = -1;
}

void GetPlayerPetListProtocolHolder::SetPetList(const GameNetwork::GetPlayerPetListResultPackage& reply) {
  petStates_ = reply.PetStates;
  // Without this, cats from the previous reply would stay in the subset. For new records with
  // slots 2, -1 and 0, the first and third are then added.
  petInSlotStates_.clear();
  for (const auto& state : petStates_) {
    if (state.RoomSlot != kNone) petInSlotStates_.push_back(state);
  }
}

GameNetwork::PetState GetPlayerPetListProtocolHolder::GetPetStateByPetId(int petId) const {
  for (const auto& state : petStates_) {
    if (state.PetID == petId) return state;
  }
  // This record's RoomSlot of 0 looks the same as a real slot 0, so ask IsPlayerOwnedPet when the
  // difference matters.
  return PetState{};
}

GameNetwork::PetState GetPlayerPetListProtocolHolder::GetPetStateByPetSlotIndex(int slot) const {
  for (const auto& state : petStates_) {
    if (state.RoomSlot == slot) return state;
  }
  return PetState{};
}

bool GetPlayerPetListProtocolHolder::IsPlayerOwnedPet(int petId) const {
  return std::any_of(petStates_.begin(), petStates_.end(),
                     [&](const PetState& s) { return s.PetID == petId; });
}

bool GetPlayerPetListProtocolHolder::IsSlotInPet(int slot) const {
  return std::any_of(petStates_.begin(), petStates_.end(),
                     [&](const PetState& s) { return s.RoomSlot == slot; });
}

int GetPlayerPetListProtocolHolder::GetSlotPetId(int slot) const {
  for (const auto& state : petStates_) {
    if (state.RoomSlot == slot) return state.PetID;
  }
  return kNone;
}

// Takes a cat's id and returns its slot, whatever the name suggests. A result of -1 can also mean
// an owned cat that stands in no slot.
int GetPlayerPetListProtocolHolder::GetPetIdBySlotIndex(int petId) const {
  for (const auto& state : petStates_) {
    if (state.PetID == petId) return state.RoomSlot;
  }
  return kNone;
}

std::vector<int> GetPlayerPetListProtocolHolder::GetActivationPetId() const {
  std::vector<int> ids;
  for (const auto& state : petStates_) ids.push_back(state.PetID);
  std::sort(ids.begin(), ids.end());
  return ids;
}

std::vector<int> GetPlayerPetListProtocolHolder::GetActivationSlotIndex() const {
  std::vector<int> slots;
  for (const auto& state : petInSlotStates_) slots.push_back(state.RoomSlot);
  std::sort(slots.begin(), slots.end());
  return slots;
}

std::vector<int> GetPlayerPetListProtocolHolder::GetPetIdInSlot() const {
  // Sorts a copy, so GetInSlotPetState keeps the server's order. Cat 7 in slot 2 and cat 4 in slot
  // 0 give {4, 7}.
  std::vector<PetState> inSlot = petInSlotStates_;
  std::stable_sort(inSlot.begin(), inSlot.end(),
                   [](const PetState& a, const PetState& b) { return a.RoomSlot < b.RoomSlot; });
  std::vector<int> ids;
  for (const auto& state : inSlot) ids.push_back(state.PetID);
  return ids;
}

// Counts all owned cats, in a slot or not; an empty list gives 0.
int GetPlayerPetListProtocolHolder::GetTotalInteractiveCounts() const {
  int total = 0;
  for (const auto& state : petStates_) total += state.InteractCount;
  return total;
}

ENGINE_DI_FACTORY(GetPlayerPetListProtocolHolder)

}  // namespace GameLogic::PetRoomSystem

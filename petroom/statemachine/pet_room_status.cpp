/*
 * Turns statuses into their transition names and keeps a list of pending statuses without
 * duplicates.
 */
#include "petroom/statemachine/pet_room_status.h"

#include <algorithm>

#include "engine/container/factory.h"

namespace GameLogic::PetRoomSystem {

std::string ToString(PetRoomStatusEnum status) {
  switch (status) {
    case PetRoomStatusEnum::PetLevelUp:
      return "PetLevelUp";
    case PetRoomStatusEnum::RoomLevelUp:
      return "RoomLevelUp";
    case PetRoomStatusEnum::Idle:
      return "Idle";
    case PetRoomStatusEnum::Init:
      return "Init";
    case PetRoomStatusEnum::Facility:
      return "Facility";
  }
  // Reached only by a number cast to the enum that has no enumerator: 7 gives "7".
  return std::to_string(static_cast<int>(status));
}

void PetRoomStatusModel::AddStatus(PetRoomStatusEnum status) {
  // Adding a status again changes nothing, so it keeps its first place in the insertion order.
  if (!IsExist(status)) status_.push_back(status);
}

bool PetRoomStatusModel::IsExist(PetRoomStatusEnum status) const {
  return std::find(status_.begin(), status_.end(), status) != status_.end();
}

ENGINE_DI_FACTORY(PetRoomStatusModel)

}  // namespace GameLogic::PetRoomSystem

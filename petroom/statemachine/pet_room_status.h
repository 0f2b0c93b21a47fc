#pragma once
// The room machine's transition names and the room statuses features leave for its next pass.
#include <string>
#include <vector>

#include "engine/container/deps.h"

namespace GameLogic::PetRoomSystem {

enum class PetRoomStatusEnum { PetLevelUp = 0, RoomLevelUp = 1, Idle = 2, Init = 3, Facility = 4 };

// The value's name, which is also the room machine's transition name.
std::string ToString(PetRoomStatusEnum status);

class PetRoomStatusModel {
 public:
  void AddStatus(PetRoomStatusEnum status);
  bool IsExist(PetRoomStatusEnum status) const;
  void RemoveAllStatus() { status_.clear(); }
  // In insertion order.
  std::vector<PetRoomStatusEnum> GetStatus() const { return status_; }

 private:
  std::vector<PetRoomStatusEnum> status_;
};
ENGINE_DI_FACTORY_DECL(PetRoomStatusModel)

}  // namespace GameLogic::PetRoomSystem

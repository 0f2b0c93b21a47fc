#pragma once
// Stand-ins for the two room-facility classes the room-area step talks to, until the facility feature
// lands: keep the class names and operations, and move them to that feature (dropping this file) then.
#include <vector>

#include "engine/container/deps.h"
#include "network/records/room_object_records.h"

namespace GameNetwork {

// The room areas of the last "GetPlayerRoomAreaInfo" answer.
class GetPlayerRoomAreaInfoHolder {
 public:
  void SetUnlockInfo(std::vector<RoomAreaInfo> roomAreaInfos) { roomAreaInfos_ = std::move(roomAreaInfos); }
  // How many room-area records are held; the Activated flags are not looked at.
  int GetUnlockProgress() const { return static_cast<int>(roomAreaInfos_.size()); }

 private:
  std::vector<RoomAreaInfo> roomAreaInfos_;
};
ENGINE_DI_FACTORY_DECL(GetPlayerRoomAreaInfoHolder)

// Unlocks the first areas of the room; this stand-in only remembers what it was asked.
class AreaUnLockInitializer {
 public:
  void InitArea(int unlockProgress) { calls_.push_back(unlockProgress); }
  const std::vector<int>& Calls() const { return calls_; }

 private:
  std::vector<int> calls_;
};
ENGINE_DI_FACTORY_DECL(AreaUnLockInitializer)

}  // namespace GameNetwork

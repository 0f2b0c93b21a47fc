#pragma once
// The room areas of the last "GetPlayerRoomAreaInfo" answer.
#include <vector>

#include "engine/container/deps.h"
#include "network/records/room_object_records.h"

namespace GameLogic::FacilitySystem {

class GetPlayerRoomAreaInfoHolder {
 public:
  void SetUnlockInfo(std::vector<GameNetwork::RoomAreaInfo> roomAreaInfos) {
    roomAreaInfos_ = std::move(roomAreaInfos);
  }
  // How many room-area records are held; the Activated flags are not looked at.
  int GetUnlockProgress() const { return static_cast<int>(roomAreaInfos_.size()); }

 private:
  std::vector<GameNetwork::RoomAreaInfo> roomAreaInfos_;
};
ENGINE_DI_FACTORY_DECL(GetPlayerRoomAreaInfoHolder)

}  // namespace GameLogic::FacilitySystem

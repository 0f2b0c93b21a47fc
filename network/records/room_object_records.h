#pragma once
// Room objects: the scene-object catalogue, owned objects, slots and areas. Records of the game server paths
// of this group.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/records/record_json.h"
#include "network/records/protocol_package.h"

namespace GameNetwork {

// One entry of the scene-object catalogue.
struct SceneObjectDefine {
  bool Active = false;
  int TabID = 0;
  int ObjectID = 0;
  int SetID = 0;
  std::string ObjectName;
  int MaxCapacity = 0;
  int PaymentType = 0;
  int Price = 0;
};
CATGAME_RECORD(SceneObjectDefine)

namespace GetPlayerOwnedFacilityInfo {
// How many of one object the player owns.
struct SceneObjectAmountInfo {
  int ObjectID = 0;
  int TotalAmount = 0;
  int AvlAmount = 0;
};
CATGAME_RECORD(SceneObjectAmountInfo)
}  // namespace GetPlayerOwnedFacilityInfo

namespace GetPlayerOwnedBGObjectInfo {
// The same amount record as the facilities' (one wire form for both object kinds).
using SceneObjectAmountInfo = GetPlayerOwnedFacilityInfo::SceneObjectAmountInfo;
}  // namespace GetPlayerOwnedBGObjectInfo

// What stands in one slot of a room area.
struct AreaSlotInfo {
  int AreaID = 0;
  int SlotID = 0;
  int ObjectID = 0;
  float Angle = 0;
};
CATGAME_RECORD(AreaSlotInfo)

// One room area and whether it is open.
struct RoomAreaInfo {
  int AreaID = 0;
  bool Activated = false;
};
CATGAME_RECORD(RoomAreaInfo)

// What to install where; the installing paths copy their fields from it.
struct SceneObjectInstallData {
  int AreaID = 0;
  int SlotID = 0;
  int TargetObjectID = 0;
  float Angle = 0;
};

// Request of "GetSceneObjectDefineTable".
struct GetSceneObjectDefineTablePackage : Package<GetSceneObjectDefineTablePackage> {
  std::string PlayerID;
};
CATGAME_RECORD(GetSceneObjectDefineTablePackage)

// Answer of "GetSceneObjectDefineTable".
struct GetSceneObjectDefineResultPackage : NetProtocolPackage {
  std::string PlayerID;
  std::vector<SceneObjectDefine> Defines;
};
CATGAME_RECORD(GetSceneObjectDefineResultPackage)

// Request of "GetPlayerOwnedFacilityInfo".
struct GetPlayerOwnedFacilityInfoPackage : Package<GetPlayerOwnedFacilityInfoPackage> {
  std::string PlayerID;
};
CATGAME_RECORD(GetPlayerOwnedFacilityInfoPackage)

// Answer of "GetPlayerOwnedFacilityInfo".
struct GetPlayerOwnedFacilityInfoResultPackage : NetProtocolPackage {
  std::string PlayerID;
  std::vector<GetPlayerOwnedFacilityInfo::SceneObjectAmountInfo> AmountInfos;
};
CATGAME_RECORD(GetPlayerOwnedFacilityInfoResultPackage)

// Request of "GetPlayerOwnedBGObjectInfo".
struct GetPlayerOwnedBGObjectInfoPackage : Package<GetPlayerOwnedBGObjectInfoPackage> {
  std::string PlayerID;
};
CATGAME_RECORD(GetPlayerOwnedBGObjectInfoPackage)

// Answer of "GetPlayerOwnedBGObjectInfo".
struct GetPlayerOwnedBGObjectInfoResultPackage : NetProtocolPackage {
  std::string PlayerID;
  std::vector<GetPlayerOwnedBGObjectInfo::SceneObjectAmountInfo> AmountInfos;
};
CATGAME_RECORD(GetPlayerOwnedBGObjectInfoResultPackage)

// Request of "AddPlayerSceneObject".
struct AddPlayerSceneObjectPackage : Package<AddPlayerSceneObjectPackage> {
  std::string PlayerID;
  int ObjectID = 0;
};
CATGAME_RECORD(AddPlayerSceneObjectPackage)

// Answer of "AddPlayerSceneObject".
struct AddPlayerSceneObjectResultPackage : NetProtocolPackage {
  std::string PlayerID;
  int ObjectID = 0;
  int TotalAmount = 0;
};
CATGAME_RECORD(AddPlayerSceneObjectResultPackage)

// Request of "GetPlayerAreaSlotInfo".
struct GetPlayerAreaSlotInfoPackage : Package<GetPlayerAreaSlotInfoPackage> {
  std::string PlayerID;
};
CATGAME_RECORD(GetPlayerAreaSlotInfoPackage)

// Answer of "GetPlayerAreaSlotInfo".
struct GetPlayerAreaSlotInfoResultPackage : NetProtocolPackage {
  std::string PlayerID;
  std::vector<AreaSlotInfo> AreaSlotInfos;
  // The first slot entry of that area and slot; none when the answer lists no such slot.
  std::optional<AreaSlotInfo> GetInfo(int areaId, int slotId) const;
};
CATGAME_RECORD(GetPlayerAreaSlotInfoResultPackage)

// Request of "InstallPlayerSceneObject".
struct InstallPlayerSceneObjectPackage : Package<InstallPlayerSceneObjectPackage> {
  std::string PlayerID;
  int AreaID = 0;
  int SlotID = 0;
  int TargetObjectID = 0;
  float Angle = 0;
};
CATGAME_RECORD(InstallPlayerSceneObjectPackage)

// Answer of "InstallPlayerSceneObject".
struct InstallPlayerSceneObjectResultPackage : NetProtocolPackage {
  std::string PlayerID;
  bool Result = false;
};
CATGAME_RECORD(InstallPlayerSceneObjectResultPackage)

// Request of "ChangeAreaSlotAngle".
struct ChangeAreaSlotAnglePackage : Package<ChangeAreaSlotAnglePackage> {
  std::string PlayerID;
  int AreaID = 0;
  int SlotID = 0;
  float Angle = 0;
};
CATGAME_RECORD(ChangeAreaSlotAnglePackage)

// Answer of "ChangeAreaSlotAngle".
struct ChangeAreaSlotAngleResultPackage : NetProtocolPackage {
  std::string PlayerID;
  bool Result = false;
};
CATGAME_RECORD(ChangeAreaSlotAngleResultPackage)

// Request of "GetPlayerRoomAreaInfo".
struct GetPlayerRoomAreaInfoPackage : Package<GetPlayerRoomAreaInfoPackage> {
  std::string PlayerID;
};
CATGAME_RECORD(GetPlayerRoomAreaInfoPackage)

// Answer of "GetPlayerRoomAreaInfo".
struct GetPlayerRoomAreaInfoResultPackage : NetProtocolPackage {
  std::string PlayerID;
  std::vector<RoomAreaInfo> RoomAreaInfos;
};
CATGAME_RECORD(GetPlayerRoomAreaInfoResultPackage)

// Request of "LevelUpPlayerRoomArea".
struct LevelUpPlayerRoomAreaPackage : Package<LevelUpPlayerRoomAreaPackage> {
  std::string PlayerID;
};
CATGAME_RECORD(LevelUpPlayerRoomAreaPackage)

// Answer of "LevelUpPlayerRoomArea".
struct LevelUpPlayerRoomAreaResultPackage : NetProtocolPackage {
  std::string PlayerID;
  int AreaLevel = 0;
};
CATGAME_RECORD(LevelUpPlayerRoomAreaResultPackage)

}  // namespace GameNetwork

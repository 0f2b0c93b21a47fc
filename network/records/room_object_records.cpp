/*
 * Supplies the field lists and compiled request operations for the room-object group, plus the
 * slot lookup on the area-slot answer. Requests get a Package instantiation so that other files
 * can link against their Clone and ToJsonString; answers only need their field lists.
 */
#include "network/records/room_object_records.h"

#include "framework/records/record_json_define.h"
#include "network/records/protocol_package_define.h"

namespace GameNetwork {

CATGAME_RECORD_FIELDS(SceneObjectDefine, Active, TabID, ObjectID, SetID, ObjectName, MaxCapacity, PaymentType,
                      Price)
namespace GetPlayerOwnedFacilityInfo {
// The list sits in the namespace that declares the type. GetPlayerOwnedBGObjectInfo only aliases
// this same type, so it needs no list of its own.
CATGAME_RECORD_FIELDS(SceneObjectAmountInfo, ObjectID, TotalAmount, AvlAmount)
}  // namespace GetPlayerOwnedFacilityInfo
CATGAME_RECORD_FIELDS(AreaSlotInfo, AreaID, SlotID, ObjectID, Angle)
CATGAME_RECORD_FIELDS(RoomAreaInfo, AreaID, Activated)
CATGAME_RECORD_FIELDS(GetSceneObjectDefineTablePackage, PlayerID)
template class Package<GetSceneObjectDefineTablePackage>;
CATGAME_RECORD_FIELDS(GetSceneObjectDefineResultPackage, PlayerID, Defines)
CATGAME_RECORD_FIELDS(GetPlayerOwnedFacilityInfoPackage, PlayerID)
template class Package<GetPlayerOwnedFacilityInfoPackage>;
CATGAME_RECORD_FIELDS(GetPlayerOwnedFacilityInfoResultPackage, PlayerID, AmountInfos)
CATGAME_RECORD_FIELDS(GetPlayerOwnedBGObjectInfoPackage, PlayerID)
template class Package<GetPlayerOwnedBGObjectInfoPackage>;
CATGAME_RECORD_FIELDS(GetPlayerOwnedBGObjectInfoResultPackage, PlayerID, AmountInfos)
CATGAME_RECORD_FIELDS(AddPlayerSceneObjectPackage, PlayerID, ObjectID)
template class Package<AddPlayerSceneObjectPackage>;
CATGAME_RECORD_FIELDS(AddPlayerSceneObjectResultPackage, PlayerID, ObjectID, TotalAmount)
CATGAME_RECORD_FIELDS(GetPlayerAreaSlotInfoPackage, PlayerID)
template class Package<GetPlayerAreaSlotInfoPackage>;
CATGAME_RECORD_FIELDS(GetPlayerAreaSlotInfoResultPackage, PlayerID, AreaSlotInfos)
CATGAME_RECORD_FIELDS(InstallPlayerSceneObjectPackage, PlayerID, AreaID, SlotID, TargetObjectID, Angle)
template class Package<InstallPlayerSceneObjectPackage>;
// The answer holds only a success flag, not the area, slot or object, so a caller that needs those
// must keep them from its request.
CATGAME_RECORD_FIELDS(InstallPlayerSceneObjectResultPackage, PlayerID, Result)
CATGAME_RECORD_FIELDS(ChangeAreaSlotAnglePackage, PlayerID, AreaID, SlotID, Angle)
template class Package<ChangeAreaSlotAnglePackage>;
CATGAME_RECORD_FIELDS(ChangeAreaSlotAngleResultPackage, PlayerID, Result)
CATGAME_RECORD_FIELDS(GetPlayerRoomAreaInfoPackage, PlayerID)
template class Package<GetPlayerRoomAreaInfoPackage>;
CATGAME_RECORD_FIELDS(GetPlayerRoomAreaInfoResultPackage, PlayerID, RoomAreaInfos)
CATGAME_RECORD_FIELDS(LevelUpPlayerRoomAreaPackage, PlayerID)
template class Package<LevelUpPlayerRoomAreaPackage>;
CATGAME_RECORD_FIELDS(LevelUpPlayerRoomAreaResultPackage, PlayerID, AreaLevel)

std::optional<AreaSlotInfo> GetPlayerAreaSlotInfoResultPackage::GetInfo(int areaId, int slotId) const {
  // Both ids must match: with entries (1, 2) and (2, 2), GetInfo(2, 2) skips the first. With
  // duplicates the earliest entry wins. The entry is returned by copy, so it stays valid after the
  // answer is gone.
  for (const auto& info : AreaSlotInfos)
    if (info.AreaID == areaId && info.SlotID == slotId) return info;
  // Also reached when the list is empty. An empty optional differs from a listed slot whose
  // ObjectID is 0.
  return std::nullopt;
}

}  // namespace GameNetwork

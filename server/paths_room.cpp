// Paths of the scene-object catalogue, the owned room objects, the area slots and the room areas.
#include <memory>

#include "network/records/room_object_records.h"
#include "network/records/server_paths.h"
#include "server/path_table.h"
#include "server/player_store.h"

namespace LocalServer {

namespace {

using namespace GameNetwork;
namespace Paths = GameNetwork::ServerPaths;

// One loop for both kinds of object, facilities and background objects. It is a template because
// the two answers are different types, although their list elements have the same fields.
template <class Answer>
void FillOwned(RequestContext& c, std::int64_t player, bool facilities, Answer& a) {
  for (const auto& owned : c.store.OwnedObjects(player, facilities)) {
    // The element type is taken from the answer's own list, so the function need not name it.
    // `typename` is required because the type depends on the template parameter.
    typename decltype(a.AmountInfos)::value_type info;
    info.ObjectID = owned.objectId;
    info.TotalAmount = owned.total;
    // Total counts installed objects too, while available is what is left to install. An object
    // owned 3 times and standing in 2 slots gives 3 and 1.
    info.AvlAmount = owned.available;
    a.AmountInfos.push_back(info);
  }
}

}  // namespace

// The catalogue is the same for all players and is registered as a definition path. The other
// paths work on one player's rows through the store, which also holds the rules for slots and
// areas.
void AddRoomPaths(PathTable& table, const ServerData& data) {
  AddDefinitionPath<GetSceneObjectDefineTablePackage, GetSceneObjectDefineResultPackage>(
      table, data, Paths::GetSceneObjectDefineTable);

  AddPath<GetPlayerOwnedFacilityInfoPackage, GetPlayerOwnedFacilityInfoResultPackage>(
      table, Paths::GetPlayerOwnedFacilityInfo, Effect::Read,
      [](RequestContext& c, const GetPlayerOwnedFacilityInfoPackage& r,
         GetPlayerOwnedFacilityInfoResultPackage& a) {
        a.PlayerID = r.PlayerID;
        // True selects facilities, and the background path below passes false. The store splits
        // the two by object id, so an owned object shows up in exactly one of the two answers.
        FillOwned(c, c.Authorize(r.PlayerID), true, a);
      });

  AddPath<GetPlayerOwnedBGObjectInfoPackage, GetPlayerOwnedBGObjectInfoResultPackage>(
      table, Paths::GetPlayerOwnedBGObjectInfo, Effect::Read,
      [](RequestContext& c, const GetPlayerOwnedBGObjectInfoPackage& r,
         GetPlayerOwnedBGObjectInfoResultPackage& a) {
        a.PlayerID = r.PlayerID;
        FillOwned(c, c.Authorize(r.PlayerID), false, a);
      });

  AddPath<AddPlayerSceneObjectPackage, AddPlayerSceneObjectResultPackage>(
      table, Paths::AddPlayerSceneObject, Effect::Change,
      [](RequestContext& c, const AddPlayerSceneObjectPackage& r, AddPlayerSceneObjectResultPackage& a) {
        a.PlayerID = r.PlayerID;
        a.ObjectID = r.ObjectID;
        // Adds one object per request and answers with the new total, installed ones included. An
        // id that is not in the catalogue throws.
        a.TotalAmount = c.store.AddSceneObject(c.Authorize(r.PlayerID), r.ObjectID);
      });

  AddPath<GetPlayerAreaSlotInfoPackage, GetPlayerAreaSlotInfoResultPackage>(
      table, Paths::GetPlayerAreaSlotInfo, Effect::Read,
      [](RequestContext& c, const GetPlayerAreaSlotInfoPackage& r, GetPlayerAreaSlotInfoResultPackage& a) {
        a.PlayerID = r.PlayerID;
        for (const auto& slot : c.store.AreaSlots(c.Authorize(r.PlayerID))) {
          a.AreaSlotInfos.push_back(AreaSlotInfo{slot.areaId, slot.slotId, slot.objectId, slot.angle});
        }
      });

  AddPath<InstallPlayerSceneObjectPackage, InstallPlayerSceneObjectResultPackage>(
      table, Paths::InstallPlayerSceneObject, Effect::Change,
      [](RequestContext& c, const InstallPlayerSceneObjectPackage& r,
         InstallPlayerSceneObjectResultPackage& a) {
        a.PlayerID = r.PlayerID;
        // A TargetObjectID of -1 empties the slot. Refusals that a client with old data may run
        // into return false and are reported by Decline; areas or slots that no room has throw
        // before that.
        a.Result = c.store.Install(c.Authorize(r.PlayerID), r.AreaID, r.SlotID, r.TargetObjectID, r.Angle);
        if (!a.Result) c.Decline("area locked, object unfitting or none left in the bag");
      });

  AddPath<ChangeAreaSlotAnglePackage, ChangeAreaSlotAngleResultPackage>(
      table, Paths::ChangeAreaSlotAngle, Effect::Change,
      [](RequestContext& c, const ChangeAreaSlotAnglePackage& r, ChangeAreaSlotAngleResultPackage& a) {
        a.PlayerID = r.PlayerID;
        a.Result =
            c.store.ChangeAngle(c.Authorize(r.PlayerID), r.AreaID, r.SlotID, r.Angle);  // false: empty slot
      });

  AddPath<GetPlayerRoomAreaInfoPackage, GetPlayerRoomAreaInfoResultPackage>(
      table, Paths::GetPlayerRoomAreaInfo, Effect::Read,
      [](RequestContext& c, const GetPlayerRoomAreaInfoPackage& r, GetPlayerRoomAreaInfoResultPackage& a) {
        a.PlayerID = r.PlayerID;
        int areas = c.store.RoomAreaCount(c.Authorize(r.PlayerID));
        // The store keeps only the number of open areas, because they open in order. A count of 2
        // becomes areas 0 and 1, both marked true; areas still closed are left out of the list.
        for (int area = 0; area < areas; ++area) a.RoomAreaInfos.push_back(RoomAreaInfo{area, true});
      });

  AddPath<LevelUpPlayerRoomAreaPackage, LevelUpPlayerRoomAreaResultPackage>(
      table, Paths::LevelUpPlayerRoomArea, Effect::Change,
      [](RequestContext& c, const LevelUpPlayerRoomAreaPackage& r, LevelUpPlayerRoomAreaResultPackage& a) {
        a.PlayerID = r.PlayerID;
        // The value is the count of open areas after the call. When all are open already, the same
        // count is returned again, without an error.
        a.AreaLevel = c.store.LevelUpRoomArea(c.Authorize(r.PlayerID));
      });
}

}  // namespace LocalServer

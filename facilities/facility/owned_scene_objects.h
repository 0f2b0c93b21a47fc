#pragma once
// The owned scene objects of the last answers (facilities, background objects) and the last added object.
#include <vector>

#include "engine/container/deps.h"
#include "network/records/room_object_records.h"

namespace GameLogic::FacilitySystem {

// The amounts of one owned-object answer, in the server's order.
class OwnedSceneObjectHolder {
 public:
  using SceneObjectAmountInfo = GameNetwork::GetPlayerOwnedFacilityInfo::SceneObjectAmountInfo;
  void SetSceneObjectInfo(std::vector<SceneObjectAmountInfo> infos) { sceneObjectInfos_ = std::move(infos); }
  const std::vector<SceneObjectAmountInfo>& GetSceneObjectInfos() const { return sceneObjectInfos_; }
  // TotalAmount (placed ones included) of the first entry of the id; 0 when the player has none.
  int GetPlayerOwnedAmount(int objectId) const;

 private:
  std::vector<SceneObjectAmountInfo> sceneObjectInfos_;
};

// The last "GetPlayerOwnedFacilityInfo" answer.
class GetPlayerOwnedFacilityInfoProtocolHolder : public OwnedSceneObjectHolder {};
ENGINE_DI_FACTORY_DECL(GetPlayerOwnedFacilityInfoProtocolHolder)

// The last "AddPlayerSceneObject" answer.
class AddPlayerSceneObjectProtocolHolder {
 public:
  void SetObjectID(int objectId) { objectId_ = objectId; }
  void SetTotalAmount(int totalAmount) { totalAmount_ = totalAmount; }
  int GetObjectID() const { return objectId_; }
  int GetTotalAmount() const { return totalAmount_; }

 private:
  int objectId_ = 0;
  int totalAmount_ = 0;
};
ENGINE_DI_FACTORY_DECL(AddPlayerSceneObjectProtocolHolder)

}  // namespace GameLogic::FacilitySystem

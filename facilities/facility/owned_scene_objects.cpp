/*
 * Answers owned totals by scanning the last stored list, so a total is as fresh as that list.
 */
#include "facilities/facility/owned_scene_objects.h"

#include "engine/container/factory.h"

namespace GameLogic::FacilitySystem {

int OwnedSceneObjectHolder::GetPlayerOwnedAmount(int objectId) const {
  for (const auto& info : sceneObjectInfos_) {
    if (info.ObjectID == objectId) return info.TotalAmount;
  }
  // Also the result before any list is stored.
  return 0;
}

ENGINE_DI_FACTORY(GetPlayerOwnedFacilityInfoProtocolHolder)
ENGINE_DI_FACTORY(AddPlayerSceneObjectProtocolHolder)

}  // namespace GameLogic::FacilitySystem

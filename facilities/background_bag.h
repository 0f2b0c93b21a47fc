#pragma once
// The background bag (its model, view and presenter) and the owned background objects of the last answer.
#include "facilities/backgrounds/background_bag.h"
#include "facilities/facility/owned_scene_objects.h"

namespace GameLogic::FacilitySystem {

// The owned background objects of the last "GetPlayerOwnedBGObjectInfo" answer.
class GetPlayerOwnedBGObjectInfoProtocolHolder : public OwnedSceneObjectHolder {};
ENGINE_DI_FACTORY_DECL(GetPlayerOwnedBGObjectInfoProtocolHolder)

}  // namespace GameLogic::FacilitySystem

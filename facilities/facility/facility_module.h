#pragma once
// The main scene's facility classes: the catalogue, the owned objects and their steps, the facility art and
// area count, the facility mode with its home page, store, bag and bag panel, the new-facility and new-area
// hints, the room's area group with each area's facility and its building, placement and rotation, the
// passages and run-to spots.
#include "framework/kernel/scene_module.h"

namespace GameLogic::FacilitySystem {

class FacilityModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::FacilitySystem

#pragma once
// The main scene's facility stand-ins: the loading's steps and initializers, the room features the pet room's
// procedure sets up and ticks, the walkable areas, the facility and background panels the room's canvas
// builder places and the park's views.
#include "framework/kernel/scene_module.h"

namespace GameLogic::FacilitySystem {

class FacilityStandInModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::FacilitySystem

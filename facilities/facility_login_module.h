#pragma once
// What the login scene's shared login steps take of the facilities: the room-area holder and an area step
// with no room to open.
#include "framework/kernel/scene_module.h"

namespace GameLogic::FacilitySystem {

class FacilityLoginModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::FacilitySystem

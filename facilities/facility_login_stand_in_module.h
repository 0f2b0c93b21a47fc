#pragma once
// What the login steps take of the facilities, in both scenes: the area unlock initializer's stand-in and the
// room-area holder.
#include "framework/kernel/scene_module.h"

namespace GameLogic::FacilitySystem {

class FacilityLoginStandInModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::FacilitySystem

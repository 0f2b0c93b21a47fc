#pragma once
// What the main scene takes of the facilities outside their modules: the room-wide walkable box.
#include "framework/kernel/scene_module.h"

namespace GameLogic::FacilitySystem {

class FacilityStandInModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::FacilitySystem

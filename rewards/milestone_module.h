#pragma once
// The milestones: their claimed flags, the room level display, the hidden panel views and the award tip.
#include "framework/kernel/scene_module.h"

namespace GameLogic::RewardSystem {

class MileStoneModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::RewardSystem

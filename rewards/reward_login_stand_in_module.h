#pragma once
// What the login steps take of the rewards, in both scenes: the season pass's experience step.
#include "framework/kernel/scene_module.h"

namespace GameLogic::RewardSystem {

class RewardLoginStandInModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::RewardSystem

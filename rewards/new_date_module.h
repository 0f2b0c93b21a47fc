#pragma once
// The new-day and six-hour timers (their records are bound with the feature's record list).
#include "framework/kernel/scene_module.h"

namespace GameLogic::RewardSystem {

class NewDateModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::RewardSystem

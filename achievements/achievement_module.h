#pragma once
// The main scene's achievement window and claiming, the loading's record steps and facade, the current
// game's award accumulators and the spending record.
#include "framework/kernel/scene_module.h"

namespace GameLogic::AchievementSystem {

class AchievementModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::AchievementSystem

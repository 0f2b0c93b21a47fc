#pragma once
// The main scene's achievement stand-ins: the loading's steps and record facade, the game's award
// accumulators, the achievement features the pet room sets up, the achievement views and the spending record.
#include "framework/kernel/scene_module.h"

namespace GameLogic::AchievementSystem {

class AchievementStandInModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::AchievementSystem

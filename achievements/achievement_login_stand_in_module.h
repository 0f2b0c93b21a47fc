#pragma once
// What the login steps take of the achievements, in both scenes: the quest intimacy step.
#include "framework/kernel/scene_module.h"

namespace GameLogic::AchievementSystem {

class AchievementLoginStandInModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::AchievementSystem

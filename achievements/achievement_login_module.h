#pragma once
// What the login steps take of the achievements, in both scenes: the quest intimacy step and its total.
#include "framework/kernel/scene_module.h"

namespace GameLogic::AchievementSystem {

class AchievementLoginModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::AchievementSystem

#pragma once
// The main scene's achievement definitions: the eight kinds' loaders and the tab loaders. The definition
// loader itself is bound with the game's tables.
#include "framework/kernel/scene_module.h"

namespace GameLogic::AchievementSystem {

class AchievementLoaderModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::AchievementSystem

#pragma once
// What the login steps take of the season pass, in both scenes: the experience step and the pass state it
// keeps.
#include "framework/kernel/scene_module.h"

namespace GameLogic::RewardSystem {

class SeasonPassLoginModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::RewardSystem

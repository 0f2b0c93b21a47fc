#pragma once
// The after-game check-out's classes: the treasure-box panel with its bar, the buying and granting of the
// boxes' awards, the cat level-up panel with its level bar, and the cat's state before a game's result.
#include "engine/core/object_template.h"
#include "framework/kernel/scene_module.h"

namespace GameLogic::RewardSystem {

class TreasureBoxModule : public GameFramework::SceneModule {
 public:
  TreasureBoxModule();
  void Load() override;

 private:
  // The level bar of the level-up panel.
  Engine::ObjectTemplate levelProgressBar_;
};

}  // namespace GameLogic::RewardSystem

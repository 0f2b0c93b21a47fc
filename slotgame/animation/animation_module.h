#pragma once
// Binds the lamp animation engine: animations, players, the pool of players and the show queue.
#include "framework/kernel/scene_module.h"

namespace GameLogic::AnimationSystem {

class AnimationModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::AnimationSystem

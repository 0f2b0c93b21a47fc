#pragma once
// Binds the lamp animation engine: animations, players, the pool of players, the show queue, and the
// award shows that fill it.
#include "engine/core/object_template.h"
#include "framework/kernel/scene_module.h"

namespace GameLogic::AnimationSystem {

class AnimationModule : public GameFramework::SceneModule {
 public:
  AnimationModule();
  void Load() override;

 private:
  Engine::ObjectTemplate bonusAwardEffectView_;
};

}  // namespace GameLogic::AnimationSystem

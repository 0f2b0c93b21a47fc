#pragma once
// The main scene's award card: the card view from its template, its two presenters and its timing settings.
#include "framework/kernel/scene_module.h"

namespace GameLogic::RewardSystem {

class SpecialAwardCardModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::RewardSystem

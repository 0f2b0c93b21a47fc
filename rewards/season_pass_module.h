#pragma once
// The season pass: its panel, rows, header, ticket dialog and purchase, the award grants and the steps that
// fetch the player's pass state and a stale season definition.
#include "framework/kernel/scene_module.h"

namespace GameLogic::RewardSystem {

class SeasonPassModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::RewardSystem

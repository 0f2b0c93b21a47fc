#pragma once
// The main scene's treasure-box data: the apparel box table, both box sources and their switch, the award
// drawers, the award picture lookup and its treasure pictures. The loaders are the definition load's.
#include "framework/kernel/scene_module.h"

namespace GameLogic::RewardSystem {

class TreasureBoxDataModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::RewardSystem

#pragma once
// The main scene's daily login reward: its panel and day card from their templates, their presenters, the
// facade and the setter the pet room runs, the state and claim records and the two steps.
#include "framework/kernel/scene_module.h"

namespace GameLogic::RewardSystem {

class DailyRewardModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::RewardSystem

#pragma once
// The main scene's achievement progress: the server answers' holders, the step parser, the amounts, the four
// tabs' finders with their award pictures, the refresh chain (one per owner), the status check and the
// new-achievement marks.
#include "framework/kernel/scene_module.h"

namespace GameLogic::AchievementSystem {

class AchievementProgressModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::AchievementSystem

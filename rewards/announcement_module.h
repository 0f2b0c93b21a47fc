#pragma once
// The main scene's announcement data: the board entries built from the posts, the claimed awards' queries and
// the posts' pictures.
#include "framework/kernel/scene_module.h"

namespace GameLogic::RewardSystem {

class AnnouncementModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::RewardSystem

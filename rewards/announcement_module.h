#pragma once
// The main scene's announcement board: its views, presenters, facade and setter, the entries built from the
// posts, the claimed awards' queries and the posts' pictures.
#include "framework/kernel/scene_module.h"

namespace GameLogic::RewardSystem {

class AnnouncementModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::RewardSystem

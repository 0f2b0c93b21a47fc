#pragma once
// The main scene's rewarded-ad stand-ins: the loading's steps and initializers, the ads' procedure, the
// result statement's number effect and the ad panels the room's canvas builder places.
#include "framework/kernel/scene_module.h"

namespace GameLogic::AdsSystem {

class AdsStandInModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::AdsSystem

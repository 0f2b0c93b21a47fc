#pragma once
// The main scene's rewarded-ad stand-ins: the loading's initializers, the ads' procedure and the ad
// panels the room's canvas builder places.
#include "framework/kernel/scene_module.h"

namespace GameLogic::AdsSystem {

class AdsStandInModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::AdsSystem

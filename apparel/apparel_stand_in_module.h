#pragma once
// The main scene's apparel stand-ins: the cat camera's finger reader, the picture taker, the outfit page and
// photo mode the pet room sets up and ticks, and their screens.
#include "framework/kernel/scene_module.h"

namespace GameLogic::ApparelSystem {

class ApparelStandInModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::ApparelSystem

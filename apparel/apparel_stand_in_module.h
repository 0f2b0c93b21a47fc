#pragma once
// The main scene's apparel stand-ins: the loading's camera closing, the cat camera's finger reader, the
// dressing of the cat models, the apparel room and photo features the pet room sets up and ticks, the
// dress-up panel's tab marks, and the apparel room's views and builders.
#include "framework/kernel/scene_module.h"

namespace GameLogic::ApparelSystem {

class ApparelStandInModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::ApparelSystem

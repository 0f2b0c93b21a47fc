#pragma once
// The main scene's apparel stand-ins: the loading's initializers and hints, the cat camera's finger reader,
// the apparel bag, tables and request chain, the dressing of the result statement's cat, the apparel room and
// photo features the pet room sets up, and the apparel room's views and builders.
#include "framework/kernel/scene_module.h"

namespace GameLogic::ApparelSystem {

class ApparelStandInModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::ApparelSystem

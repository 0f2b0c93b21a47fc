#pragma once
// The main scene's apparel: the slot conversions, the apparel and restriction tables, the editor records and
// every apparel lookup, the cat dressing, the apparel room's stage, its dress-up panel, entry, confirm and
// exit.
#include "framework/kernel/scene_module.h"

namespace GameLogic::ApparelSystem {

class ApparelModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::ApparelSystem

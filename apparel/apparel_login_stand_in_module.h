#pragma once
// What the login steps take of the apparel, in both scenes: the worn apparel's stand-in holder.
#include "framework/kernel/scene_module.h"

namespace GameLogic::ApparelSystem {

class ApparelLoginStandInModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::ApparelSystem

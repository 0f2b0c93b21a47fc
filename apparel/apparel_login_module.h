#pragma once
// What both scenes hold of the apparel: the worn sets (the login steps add the cats to them) and the editor
// records and slot conversions they check ids against.
#include "framework/kernel/scene_module.h"

namespace GameLogic::ApparelSystem {

class ApparelLoginModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::ApparelSystem

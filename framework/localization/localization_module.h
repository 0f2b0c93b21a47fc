#pragma once
// Binds the scene's text table and the digit-name helper.
#include "framework/kernel/scene_module.h"

namespace GameFramework {

class LocalizationModule : public SceneModule {
 public:
  void Load() override;
};

}  // namespace GameFramework

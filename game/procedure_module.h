#pragma once
// The main loop's module: binds the main loop and the procedures it drives.
#include "framework/kernel/scene_module.h"

namespace GameFramework {

class ProcedureModule : public SceneModule {
 public:
  void Load() override;
};

}  // namespace GameFramework

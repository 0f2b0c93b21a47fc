#pragma once
// Binds the definition-table loader and the tables it fills.
#include "framework/kernel/scene_module.h"

namespace GameFramework {

class GameDefinitionDataLoaderModule : public SceneModule {
 public:
  void Load() override;
};

}  // namespace GameFramework

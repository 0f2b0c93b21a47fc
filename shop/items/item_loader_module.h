#pragma once
// Binds the boost items' tables, their loaders and wrappers as the scene's single instances.
#include "framework/kernel/scene_module.h"

namespace GameLogic::IAPSystem {

class ItemLoaderModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::IAPSystem

#pragma once
// The main scene's shared UI services: currency spending and the pile pictures.
#include "framework/kernel/scene_module.h"

namespace GameUI {

class UISystemModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameUI

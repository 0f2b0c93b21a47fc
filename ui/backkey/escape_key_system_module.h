#pragma once
// Binds the back-key system: the key manager, the machine with its states, and the observers.
#include "framework/kernel/scene_module.h"

namespace GameUI {

class EscapeKeySystemModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameUI

#pragma once
// Both scenes' connection panel logic: its presenter, the timers' event invoker it waits with, and the block
// that keeps touches off the pet room while the panel shows.
#include "framework/kernel/scene_module.h"

namespace GameUI {

class NetworkConnectionModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameUI

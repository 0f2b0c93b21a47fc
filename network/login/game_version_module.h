#pragma once
// Both scenes' client version reader.
#include "framework/kernel/scene_module.h"

namespace GameNetwork {

class GameVersionModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameNetwork

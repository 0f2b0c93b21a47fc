#pragma once
// The server connection's classes the main scene takes that no module of its own binds here: the loading's
// server steps and persistent-data commands, the ads' and exit's analytics families, and the account and
// currency request steps.
#include "framework/kernel/scene_module.h"

namespace GameNetwork {

class NetworkStandInModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameNetwork

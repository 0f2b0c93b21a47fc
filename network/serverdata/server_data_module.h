#pragma once
// Binds the server-data cache (the seven replies' objects and readers), the server version tool and the
// reader switch's columns, each as a single instance of the scene.
#include "framework/kernel/scene_module.h"

namespace GameNetwork {

class ServerDataModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameNetwork

#pragma once
// Binds the server-data cache (the seven replies' objects and readers) and the server version tool, each
// as a single instance of the scene (game/ binds the reader switch's columns).
#include "framework/kernel/scene_module.h"

namespace GameNetwork {

class ServerDataModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameNetwork

#pragma once
// Binds the reader switch's columns, which name the local records and cached replies of every feature.
#include "framework/kernel/scene_module.h"

namespace GameNetwork {

class ReaderSwitchModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameNetwork

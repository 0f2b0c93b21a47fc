#pragma once
// Binds the definition-table loader (and, until their features land, the stand-ins' shared parts).
#include "engine/container/kernel.h"

namespace GameFramework {

class GameDefinitionDataLoaderModule : public Engine::DI::Module {
 public:
  void Load() override;
};

}  // namespace GameFramework

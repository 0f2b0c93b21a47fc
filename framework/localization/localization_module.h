#pragma once
// Binds the scene's text table and the digit-name helper.
#include "engine/container/kernel.h"

namespace GameFramework {

class LocalizationModule : public Engine::DI::Module {
 public:
  void Load() override;
};

}  // namespace GameFramework

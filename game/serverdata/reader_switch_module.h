#pragma once
// Binds the reader switch's columns, which name the local records and cached replies of every feature.
#include "framework/kernel/scene_module.h"

namespace GameNetwork {

class ReaderSwitchModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

// The reader switch's six columns, as single instances: defined beside them (reader_switch_handlers.cpp),
// so that the module's own file compiles without their record lists.
void BindReaderSwitchColumns(Engine::DI::Kernel& kernel);

}  // namespace GameNetwork

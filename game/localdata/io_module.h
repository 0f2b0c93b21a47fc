#pragma once
// Binds the file and table services every scene needs.
#include "framework/kernel/scene_module.h"

namespace GameFramework {

// Marks the request log's parameter: the one shared LocalDataSaver.
struct ProtocolLogFileWriterTag {};

class IOModule : public SceneModule {
 public:
  void Load() override;

 private:
  void BindProtocolPackets_();
};

}  // namespace GameFramework

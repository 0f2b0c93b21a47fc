#pragma once
// Binds the file and table services every scene needs.
#include "engine/container/kernel.h"

namespace GameFramework {

// Marks the request log's parameter: the one shared LocalDataSaver.
struct ProtocolLogFileWriterTag {};

class IOModule : public Engine::DI::Module {
 public:
  void Load() override;

 private:
  void BindProtocolPackets_();
};

}  // namespace GameFramework

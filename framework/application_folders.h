#pragma once
// Where the game finds its read-only assets and its per-player files; the runner and tests fill it.
#include <string>

#include "engine/container/deps.h"

namespace GameFramework {

struct ApplicationFolders {
  // Writable per-player folder (records, log file).
  std::string persistentDataPath;
  // Read-only shipped tables; a path containing it is read through the asset route.
  std::string assetPath;
};
ENGINE_DI_FACTORY_DECL(ApplicationFolders)

}  // namespace GameFramework

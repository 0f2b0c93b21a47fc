#pragma once
// Reads per-player record files: only their first line counts.
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "framework/files/game_file_loader.h"

namespace GameFramework {

class LocalDataLoader : public GameFileLoader {
 public:
  using Inject = Engine::DI::Deps<ApplicationFolders>;
  explicit LocalDataLoader(std::shared_ptr<const ApplicationFolders> folders)
      : GameFileLoader(std::move(folders)) {}
  // The first line (mark dropped); a missing or empty file raises an I/O error.
  std::string LoadFirstLine(const std::string& path) const;
};
ENGINE_DI_FACTORY_DECL(LocalDataLoader)

}  // namespace GameFramework

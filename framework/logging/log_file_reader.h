#pragma once
// Reads the game's log file back (developer viewer).
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "framework/logging/log_level.h"

namespace GameFramework {
class GameFileLoader;
}

namespace Logging {

class LogFileReader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::GameFileLoader>;
  explicit LogFileReader(std::shared_ptr<GameFramework::GameFileLoader> gameFileLoader)
      : gameFileLoader_(std::move(gameFileLoader)) {}
  void SetLogFilePath(const std::string& path) { filePath_ = path; }
  // Every line; a missing file raises FileNotFoundException.
  std::vector<std::string> ReadContent() const;
  // The lines holding the level's capital name anywhere; no path set raises FileNotFoundException.
  std::vector<std::string> ReadContentByLevel(LogLevelEnum level) const;

 private:
  std::shared_ptr<GameFramework::GameFileLoader> gameFileLoader_;
  std::string filePath_;
};

}  // namespace Logging

/*
 * Loads the log lines afresh on each call and can filter them by the level name that the
 * formatters wrote into them.
 */
#include "framework/logging/log_file_reader.h"

#include "framework/exceptions.h"
#include "framework/files/game_file_loader.h"

namespace Logging {

std::vector<std::string> LogFileReader::ReadContent() const { return gameFileLoader_->LoadFile(filePath_); }

std::vector<std::string> LogFileReader::ReadContentByLevel(LogLevelEnum level) const {
  if (filePath_.empty())
    throw GameFramework::FileNotFoundException("log file not found, filePath:" + filePath_);
  std::vector<std::string> matching;
  // The loaded lines are a temporary that lives as long as the loop, so matches can be moved out.
  for (auto& line : ReadContent()) {
    if (line.find(LogLevelName(level)) != std::string::npos) matching.push_back(std::move(line));
  }
  return matching;
}

}  // namespace Logging

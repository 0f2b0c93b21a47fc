/*
 * Keeps one version number as decimal text in a file and reads it back strictly. A read that fails
 * for whatever reason ends in the same repair, which stores the default and returns it, so callers
 * get a usable number.
 */
#include "network/serverdata/client_last_update_time.h"

#include <charconv>

#include "framework/exceptions.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "framework/logging/game_logger.h"

namespace GameNetwork {

namespace {
// The whole text as a 32-bit decimal integer (an optional sign, digits only).
int ParseVersion(const std::string& text) {
  int value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  // std::from_chars accepts a minus sign but no plus sign, so a leading plus is skipped by hand.
  if (first != last && *first == '+') ++first;
  auto [end, error] = std::from_chars(first, last, value);
  // Parsing must also reach the end of the text: "12a" stops at the a and is refused, as are an
  // empty text and a number too large for int.
  if (error != std::errc() || end != last || first == last)
    throw GameFramework::FormatException("Input string was not in a correct format.");
  return value;
}
}  // namespace

ClientLastUpdateTimeLocalTxtReader::ClientLastUpdateTimeLocalTxtReader(
    std::shared_ptr<GameFramework::LocalDataLoader> dataLoader,
    std::shared_ptr<GameFramework::LocalDataSaver> localDataSaver,
    std::shared_ptr<const GameFramework::ApplicationFolders> folders)
    : file_(std::move(dataLoader), std::move(localDataSaver), *folders, "/AccountData/ServerLastUpdateVersion.txt",
            "ServerLastUpdateVersion.txt") {}

void ClientLastUpdateTimeLocalTxtReader::WriteDefaultData() {
  // A stored version is left alone.
  if (!file_.Exists()) WriteUpdateTime(defaultVersion_);
}

void ClientLastUpdateTimeLocalTxtReader::WriteUpdateTime(int version) { file_.Write(std::to_string(version)); }

int ClientLastUpdateTimeLocalTxtReader::GetUpdateDataVersion() {
  try {
    if (file_.Exists()) return ParseVersion(file_.ReadFirstLine());
  } catch (const std::exception&) {
  }
  Logging::GameLogger::Log(Logging::LogLevelEnum::Error, "Cannot find file path : " + file_.Path());
  WriteUpdateTime(defaultVersion_);
  return defaultVersion_;
}

}  // namespace GameNetwork

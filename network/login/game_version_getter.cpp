/*
 * Turns the first lines of two text files under the asset folder into a display label and a build
 * number. A read that fails with a standard exception stays inside the getter: the label gets an
 * empty part, the number becomes 0. The number goes through a strict decimal parser, which is also
 * usable on its own.
 */
#include "network/login/game_version_getter.h"

#include <fmt/format.h>

#include <charconv>
#include <exception>

#include "engine/container/factory.h"
#include "framework/application_folders.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/logging/game_logger.h"

namespace GameNetwork {

// folders is dereferenced here and not kept, so it must not be null; the paths stay fixed
// afterwards.
GameVersionGetter::GameVersionGetter(std::shared_ptr<GameFramework::LocalDataLoader> dataLoader,
                                     std::shared_ptr<const GameFramework::ApplicationFolders> folders)
    : dataLoader_(std::move(dataLoader)),
      versionFilePath_(folders->assetPath + "/Version/VersionNumber.txt"),
      buildFilePath_(folders->assetPath + "/Version/BuildNumber.txt") {}

std::string GameVersionGetter::FirstLineOrEmpty_(const std::string& path) const {
  try {
    return dataLoader_->LoadFirstLine(path);
  } catch (const std::exception& e) {
    // The label is informative only: the page still opens.
    Logging::GameLogger::Log(Logging::LogLevelEnum::Error, fmt::format("Cannot read {}: {}", path, e.what()));
    return "";
  }
}

// First lines "1.4.0" and "87" give "1.4.0-87"; with the second file unreadable the result is
// "1.4.0-", since the dash belongs to the format.
std::string GameVersionGetter::GetGameVersion() const {
  return fmt::format("{0}-{1}", FirstLineOrEmpty_(versionFilePath_), FirstLineOrEmpty_(buildFilePath_));
}

int GameVersionGetter::GetBuildNumber() const {
  std::string line;
  try {
    line = dataLoader_->LoadFirstLine(buildFilePath_);
  } catch (const std::exception&) {
    return 0;
  }
  int value = 0;
  // The flag decides, not value: for "12ab" the parser has already stored 12 when it refuses the
  // text, and 0 is returned.
  return ParseDecimalInt(line, value) ? value : 0;
}

bool ParseDecimalInt(const std::string& text, int& value) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && blank(text[begin])) ++begin;
  while (end > begin && blank(text[end - 1])) --end;
  // std::from_chars takes a minus but no plus, so the plus is skipped by hand; the digit test then
  // refuses "+-5", which would otherwise be read as -5.
  if (begin < end && text[begin] == '+') {
    ++begin;
    if (begin == end || text[begin] < '0' || text[begin] > '9') return false;
  }
  if (begin == end) return false;
  const char* first = text.data() + begin;
  const char* last = text.data() + end;
  auto [ptr, error] = std::from_chars(first, last, value);
  // Both tests are needed: "12ab" gives no error but stops before last, while a number too large
  // for int reaches last with an error.
  return error == std::errc() && ptr == last;
}

ENGINE_DI_FACTORY(GameVersionGetter)

}  // namespace GameNetwork

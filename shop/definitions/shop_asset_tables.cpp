/*
 * Reads a CSV asset for the shop's tables, passing each row's cells to the caller's callback and
 * turning its exceptions into log lines.
 */
#include "shop/definitions/shop_asset_tables.h"

#include <fmt/format.h>

#include <filesystem>

#include "framework/files/game_file_loader.h"
#include "framework/files/text_split.h"
#include "framework/logging/game_logger.h"

namespace GameLogic::IAPSystem {

bool ReadShopAssetRows(const std::string& path, const std::string& label, const std::string& missingText,
                       const std::function<void(const std::vector<std::string>& cells)>& readRow) {
  auto error = [&](const std::string& what) {
    Logging::GameLogger::Log(Logging::LogLevelEnum::Error, fmt::format("{} {}: {}", label, path, what));
  };
  // With an error_code the check answers false on a file-system error instead of throwing, so that
  // too counts as missing.
  std::error_code missing;
  if (!std::filesystem::is_regular_file(path, missing)) {
    error(missingText);
    return false;
  }
  const std::vector<std::string> lines = GameFramework::ReadAssetLines(path, true);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    try {
      readRow(GameFramework::SplitAt(lines[i], ','));
    } catch (const std::exception& e) {
      error(fmt::format("line {} \"{}\" is left out: {}", i + 1, lines[i], e.what()));
    }
  }
  return true;
}

}  // namespace GameLogic::IAPSystem

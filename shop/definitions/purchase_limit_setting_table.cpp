#include "shop/definitions/purchase_limit_setting_table.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/container/factory.h"
#include "framework/files/game_file_loader.h"
#include "framework/files/int_parser.h"
#include "framework/files/text_split.h"
#include "framework/logging/game_logger.h"

namespace GameLogic::IAPSystem {

std::vector<PurchaseLimitSetting> PurchaseLimitSettingTable::GetSettingsByType(PurchaseLimitType type) const {
  std::vector<PurchaseLimitSetting> settings;
  for (const auto& setting : setting_) {
    if (setting.LimitType == type) settings.push_back(setting);
  }
  return settings;
}

std::optional<PurchaseLimitSetting> PurchaseLimitSettingTable::GetSetting(PurchaseLimitType type,
                                                                          int id) const {
  for (const auto& setting : setting_) {
    if (setting.LimitType == type && setting.LimitID == id) return setting;
  }
  return std::nullopt;
}

PurchaseLimitSettingTable ReadPurchaseLimitSettingTable(const std::string& path) {
  auto error = [&](const std::string& what) {
    Logging::GameLogger::Log(Logging::LogLevelEnum::Error,
                             fmt::format("Purchase limit table {}: {}", path, what));
  };
  std::error_code missing;
  if (!std::filesystem::is_regular_file(path, missing)) {
    error("cannot be read; nothing is limited");
    return {};
  }
  std::vector<PurchaseLimitSetting> settings;
  const std::vector<std::string> lines = GameFramework::ReadAssetLines(path, true);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    const std::vector<std::string> cells = GameFramework::SplitAt(lines[i], ',');
    try {
      if (cells.size() < 3) throw std::invalid_argument("fewer than three cells");
      PurchaseLimitSetting setting;
      setting.LimitID = GameFramework::ParseIntCell(cells[0]);
      const int type = GameFramework::ParseIntCell(cells[1]);
      if (type != 0 && type != 1) throw std::invalid_argument(fmt::format("no limit type {}", type));
      setting.LimitType = static_cast<PurchaseLimitType>(type);
      setting.LimitAmount = GameFramework::ParseIntCell(cells[2]);
      settings.push_back(setting);
    } catch (const std::exception& e) {
      error(fmt::format("line {} \"{}\" is left out: {}", i + 1, lines[i], e.what()));
    }
  }
  return PurchaseLimitSettingTable(std::move(settings));
}

ENGINE_DI_FACTORY(PurchaseLimitSettingTable)

}  // namespace GameLogic::IAPSystem

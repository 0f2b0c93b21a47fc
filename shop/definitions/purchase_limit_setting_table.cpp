/*
 * Turns the shipped limit rows into settings and answers lookups by searching them in table order.
 * The reader hands a row callback to ReadShopAssetRows, which catches what the callback throws, so
 * a bad row drops out and the rest still load. With an empty table, as after a missing file,
 * IsGoodsLimited is false for every id.
 */
#include "shop/definitions/purchase_limit_setting_table.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/container/factory.h"
#include "framework/files/int_parser.h"
#include "shop/definitions/shop_asset_tables.h"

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
  std::vector<PurchaseLimitSetting> settings;
  ReadShopAssetRows(path, "Purchase limit table", "cannot be read; nothing is limited",
                    [&](const std::vector<std::string>& cells) {
                      // Checked before any indexing; cells past the third are ignored.
                      if (cells.size() < 3) throw std::invalid_argument("fewer than three cells");
                      PurchaseLimitSetting setting;
                      setting.LimitID = GameFramework::ParseIntCell(cells[0]);
                      const int type = GameFramework::ParseIntCell(cells[1]);
                      // The cast below would accept any int, so the value is checked first: a type
                      // cell of 2 throws, and its row is logged and skipped.
                      if (type != 0 && type != 1)
                        throw std::invalid_argument(fmt::format("no limit type {}", type));
                      setting.LimitType = static_cast<PurchaseLimitType>(type);
                      setting.LimitAmount = GameFramework::ParseIntCell(cells[2]);
                      // Added last, so a row that throws leaves no half-filled setting in the
                      // list.
                      settings.push_back(setting);
                    });
  return PurchaseLimitSettingTable(std::move(settings));
}

ENGINE_DI_FACTORY(PurchaseLimitSettingTable)

}  // namespace GameLogic::IAPSystem

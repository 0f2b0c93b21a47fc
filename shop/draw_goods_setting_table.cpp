/*
 * Holds the gacha machines' rows and answers two kinds of lookup: by the machine's own id, and by
 * the store goods id charged for a draw. The second kind leads from a purchased goods id back to
 * the machine's kind and to the number of draws. Rows come from the asset file through
 * ReadShopAssetRows, which drops those whose callback throws, and the finished table is bound in
 * the container.
 */
#include "shop/draw_goods_setting_table.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/container/factory.h"
#include "framework/files/int_parser.h"
#include "framework/logging/game_logger.h"
#include "shop/definitions/shop_asset_tables.h"

namespace GameLogic::IAPSystem {

// The pointer leads into the table's own vector, so it is valid only while the table lives and is
// not assigned to.
const DrawGoodsSetting* DrawGoodsSettingTable::GetDrawGoodsSetting(int goodsId) const {
  for (const auto& setting : setting_)
    if (setting.DrawGoodsId == goodsId) return &setting;
  return nullptr;
}

// For a row with id 7 and cost ids 101 and 102, both 101 and 102 find the row here, while 7 finds
// it only through GetDrawGoodsSetting.
const DrawGoodsSetting* DrawGoodsSettingTable::GetDrawGoodsSettingByServerGoodsId(int goodsId) const {
  for (const auto& setting : setting_)
    if (setting.DrawOnceCostId == goodsId || setting.DrawTenTimesCostId == goodsId) return &setting;
  return nullptr;
}

// The fallback is an ordinary kind, so a caller cannot tell an unknown id from a real YarnDrawPet
// machine by the result; only the log shows it.
GaShaPonType DrawGoodsSettingTable::GetShaPonType(int goodsId) const {
  if (const DrawGoodsSetting* setting = GetDrawGoodsSettingByServerGoodsId(goodsId))
    return setting->GaShaPonType;
  Logging::GameLogger::Log(Logging::LogLevelEnum::Error,
                           fmt::format("Cannot find GaShaPonType. GoodsID {}", goodsId));
  return GaShaPonType::YarnDrawPet;
}

DrawTimesType DrawGoodsSettingTable::GetDrawTimesType(int goodsId) const {
  for (const auto& setting : setting_) {
    // Once is tested first within a row, so an id standing in both cost cells counts as a single
    // draw. With costs 101 and 102, the id 102 gives TenTimes.
    if (setting.DrawOnceCostId == goodsId) return DrawTimesType::Once;
    if (setting.DrawTenTimesCostId == goodsId) return DrawTimesType::TenTimes;
  }
  Logging::GameLogger::Log(Logging::LogLevelEnum::Error,
                           fmt::format("Cannot find DrawTimesType. GoodsID {}", goodsId));
  return DrawTimesType::Once;
}

DrawGoodsSettingTable ReadDrawGoodsSettingTable(const std::string& path) {
  std::vector<DrawGoodsSetting> settings;
  ReadShopAssetRows(path, "Gacha machine table", "cannot be read; no machine can draw",
                    [&](const std::vector<std::string>& cells) {
                      if (cells.size() < 9) throw std::invalid_argument("fewer than nine cells");
                      DrawGoodsSetting setting;
                      setting.DrawGoodsId = GameFramework::ParseIntCell(cells[0]);
                      setting.Description = cells[1];
                      setting.DrawOnceCostId = GameFramework::ParseIntCell(cells[2]);
                      setting.DrawTenTimesCostId = GameFramework::ParseIntCell(cells[3]);
                      setting.UsingProbabilityIndex = GameFramework::ParseIntCell(cells[4]);
                      const int type = GameFramework::ParseIntCell(cells[5]);
                      // The enum has the values 0 to 3 and the cast below checks nothing, so a
                      // kind of 4 has to be refused here; its row is then logged and left out.
                      if (type < 0 || type > 3)
                        throw std::invalid_argument(fmt::format("no machine kind {}", type));
                      setting.GaShaPonType = static_cast<GaShaPonType>(type);
                      setting.ProductIcon = Engine::Sprite(cells[6]);
                      setting.UpperIcon = Engine::Sprite(cells[7]);
                      setting.LowerIcon = Engine::Sprite(cells[8]);
                      settings.push_back(std::move(setting));
                    });
  return DrawGoodsSettingTable(std::move(settings));
}

void BindDrawGoodsSettingTable(Engine::DI::Kernel& kernel, std::shared_ptr<DrawGoodsSettingTable> table) {
  // A given table is bound as it is and the file is not read; with a null one the reader runs when
  // the table is first asked for.
  BindShopAssetTable(kernel, std::move(table), kDrawGoodsSettingFile, &ReadDrawGoodsSettingTable);
}

ENGINE_DI_FACTORY(DrawGoodsSettingTable)

}  // namespace GameLogic::IAPSystem

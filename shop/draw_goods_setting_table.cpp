#include "shop/draw_goods_setting_table.h"

#include <string>

#include "engine/container/factory.h"
#include "framework/logging/game_logger.h"

namespace GameLogic::IAPSystem {

GaShaPonType DrawGoodsSettingTable::GetShaPonType(int goodsId) const {
  for (const auto& setting : settings_) {
    if (setting.onceCostGoodsId == goodsId || setting.tenTimesCostGoodsId == goodsId)
      return setting.gaShaPonType;
  }
  Logging::GameLogger::Log(Logging::LogLevelEnum::Error,
                           "Cannot find GaShaPonType. GoodsID " + std::to_string(goodsId));
  return GaShaPonType::YarnDrawPet;
}

DrawTimesType DrawGoodsSettingTable::GetDrawTimesType(int goodsId) const {
  for (const auto& setting : settings_) {
    if (setting.onceCostGoodsId == goodsId) return DrawTimesType::Once;
    if (setting.tenTimesCostGoodsId == goodsId) return DrawTimesType::TenTimes;
  }
  Logging::GameLogger::Log(Logging::LogLevelEnum::Error,
                           "Cannot find DrawTimesType. GoodsID " + std::to_string(goodsId));
  return DrawTimesType::Once;
}

ENGINE_DI_FACTORY(DrawGoodsSettingTable)

}  // namespace GameLogic::IAPSystem

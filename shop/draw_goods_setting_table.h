#pragma once
// The gacha goods settings by id. A stand-in: it holds the settings Add put in.
#include <vector>

#include "engine/container/deps.h"
#include "engine/ui/sprite.h"

namespace GameLogic::IAPSystem {

enum class GaShaPonType { DiamondDrawApparel = 0, DiamondDrawPet = 1, YarnDrawApparel = 2, YarnDrawPet = 3 };
enum class DrawTimesType { Once = 0, TenTimes = 1 };

struct DrawGoodsSetting {
  int goodsId = 0;
  Engine::Sprite ProductIcon;
  GaShaPonType gaShaPonType = GaShaPonType::DiamondDrawApparel;
  // The server goods ids of one draw and of ten draws.
  int onceCostGoodsId = 0;
  int tenTimesCostGoodsId = 0;
};

class DrawGoodsSettingTable {
 public:
  virtual ~DrawGoodsSettingTable() = default;
  // The first with the id, else a blank setting.
  DrawGoodsSetting GetDrawGoodsSetting(int goodsId) const {
    for (const auto& setting : settings_) {
      if (setting.goodsId == goodsId) return setting;
    }
    return {};
  }
  // The machine of the setting whose once or ten-draw cost id is the id; none: an Error line and YarnDrawPet.
  virtual GaShaPonType GetShaPonType(int goodsId) const;
  // Once for a once-draw cost id, TenTimes for a ten-draw one; none: an Error line and Once.
  virtual DrawTimesType GetDrawTimesType(int goodsId) const;
  void Add(DrawGoodsSetting setting) { settings_.push_back(std::move(setting)); }

 private:
  std::vector<DrawGoodsSetting> settings_;
};
ENGINE_DI_FACTORY_DECL(DrawGoodsSettingTable)

}  // namespace GameLogic::IAPSystem

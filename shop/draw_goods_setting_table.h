#pragma once
// The gacha goods settings by id. A stand-in: it holds the settings Add put in.
#include <vector>

#include "engine/container/deps.h"
#include "engine/ui/sprite.h"

namespace GameLogic::IAPSystem {

struct DrawGoodsSetting {
  int goodsId = 0;
  Engine::Sprite ProductIcon;
};

class DrawGoodsSettingTable {
 public:
  // The first with the id, else a blank setting.
  DrawGoodsSetting GetDrawGoodsSetting(int goodsId) const {
    for (const auto& setting : settings_) {
      if (setting.goodsId == goodsId) return setting;
    }
    return {};
  }
  void Add(DrawGoodsSetting setting) { settings_.push_back(std::move(setting)); }

 private:
  std::vector<DrawGoodsSetting> settings_;
};
ENGINE_DI_FACTORY_DECL(DrawGoodsSettingTable)

}  // namespace GameLogic::IAPSystem

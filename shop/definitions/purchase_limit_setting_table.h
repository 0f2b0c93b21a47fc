#pragma once
// The daily purchase limits per goods. Stand-in: it holds the rows it is given.
#include <map>
#include <optional>
#include <utility>

#include "engine/container/deps.h"

namespace GameLogic::IAPSystem {

enum class PurchaseLimitType { NormalGoods = 0 };

struct PurchaseLimitSetting {
  int GoodsID = 0;
  int LimitAmount = 0;
};

class PurchaseLimitSettingTable {
 public:
  bool IsGoodsLimited(PurchaseLimitType type, int goodsId) const {
    return settings_.count({static_cast<int>(type), goodsId}) > 0;
  }
  // The row of a limited goods; an empty row otherwise.
  PurchaseLimitSetting GetSetting(PurchaseLimitType type, int goodsId) const {
    auto found = settings_.find({static_cast<int>(type), goodsId});
    return found == settings_.end() ? PurchaseLimitSetting{} : found->second;
  }
  void AddSetting(PurchaseLimitType type, PurchaseLimitSetting setting) {
    settings_[{static_cast<int>(type), setting.GoodsID}] = setting;
  }

 private:
  std::map<std::pair<int, int>, PurchaseLimitSetting> settings_;
};
ENGINE_DI_FACTORY_DECL(PurchaseLimitSettingTable)

}  // namespace GameLogic::IAPSystem

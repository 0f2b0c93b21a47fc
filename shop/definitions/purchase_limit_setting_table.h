#pragma once
// The daily purchase limits: which goods (or gift packs) may be bought how often a day. A data asset shipped
// with the app ("/Shop/PurchaseLimitSetting.csv"), bound as a constant.
#include <optional>
#include <string>
#include <vector>

#include "engine/container/deps.h"

namespace GameLogic::IAPSystem {

enum class PurchaseLimitType { NormalGoods = 0, GiftPack = 1 };

struct PurchaseLimitSetting {
  int LimitID = 0;  // the goods id or the pack id
  PurchaseLimitType LimitType = PurchaseLimitType::NormalGoods;
  int LimitAmount = 0;  // purchases allowed a day
};

class PurchaseLimitSettingTable {
 public:
  PurchaseLimitSettingTable() = default;
  explicit PurchaseLimitSettingTable(std::vector<PurchaseLimitSetting> settings)
      : setting_(std::move(settings)) {}
  const std::vector<PurchaseLimitSetting>& GetAllSettings() const { return setting_; }
  // The settings of that type, in table order.
  std::vector<PurchaseLimitSetting> GetSettingsByType(PurchaseLimitType type) const;
  bool IsGoodsLimited(PurchaseLimitType type, int id) const { return GetSetting(type, id).has_value(); }
  // The first setting of that type and id; none when there is none.
  std::optional<PurchaseLimitSetting> GetSetting(PurchaseLimitType type, int id) const;

 private:
  std::vector<PurchaseLimitSetting> setting_;
};
ENGINE_DI_FACTORY_DECL(PurchaseLimitSettingTable)

// The shipped table's place under the asset folder.
inline constexpr const char* kPurchaseLimitSettingFile = "/Shop/PurchaseLimitSetting.csv";

// Reads the table: a header line, then "LimitID,LimitType,LimitAmount" rows. A row that is not three integers
// (or names no limit type) is logged at Error with its line and left out; a missing file is logged at Error
// and limits nothing.
PurchaseLimitSettingTable ReadPurchaseLimitSettingTable(const std::string& path);

}  // namespace GameLogic::IAPSystem

#include "shop/definitions/shop_loaders.h"

namespace GameLogic::IAPSystem {

void ItemSettingLoader::Load() {
  for (const char* file : {"/Item/SkillRoundItem.csv", "/Item/AttackItem.csv", "/Item/CreditItem.csv",
                           "/Item/IncreaseAdditionalAwardItem.csv", "/Item/IncreaseMagItem.csv"}) {
    ReadAsset_("ItemSettingLoader::Load", file);
  }
}

}  // namespace GameLogic::IAPSystem

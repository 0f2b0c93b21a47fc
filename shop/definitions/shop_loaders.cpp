#include "shop/definitions/shop_loaders.h"

#include "engine/container/factory.h"
#include "framework/files/csv_table_loader.h"

namespace GameLogic::IAPSystem {

void ItemSettingLoader::Load() {
  for (const char* file : {"/Item/SkillRoundItem.csv", "/Item/AttackItem.csv", "/Item/CreditItem.csv",
                           "/Item/IncreaseAdditionalAwardItem.csv", "/Item/IncreaseMagItem.csv"}) {
    ReadAsset_("ItemSettingLoader::Load", file);
  }
}

ENGINE_DI_FACTORY(StoreIAPProductLoader)

ENGINE_DI_FACTORY(ItemSettingLoader)

}  // namespace GameLogic::IAPSystem

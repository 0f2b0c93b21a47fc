#pragma once
// The item and store-product tables: the steps of the main scene's definition-table load they take.
#include "framework/definitions/table_list.h"
#include "framework/lists/type_list.h"
#include "shop/definitions/shop_loaders.h"

namespace GameLogic::IAPSystem {

using ShopDefinitionTables = GameFramework::TypeList<
    GameFramework::LoadOwnTables<33, ItemSettingLoader>,
    GameFramework::LoadTable<36, StoreIAPProductLoader, "/Product/GooglePlayProduct.csv">>;

}  // namespace GameLogic::IAPSystem

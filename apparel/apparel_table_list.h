#pragma once
// The apparel tables: the steps of the main scene's definition-table load they take.
#include "apparel/definitions/apparel_loaders.h"
#include "framework/definitions/table_list.h"
#include "framework/lists/type_list.h"

namespace GameLogic::ApparelSystem {

using ApparelDefinitionTables = GameFramework::TypeList<
    GameFramework::LoadTable<20, ApparelDefinitionLoader, "/Apparel/ApparelDefinition.csv">,
    GameFramework::LoadTable<21, ApparelRoomSettingLoader, "/Apparel/ApparelRoomSetting.csv">,
    GameFramework::LoadTable<22, OutfitDefinitionLoader, "/Apparel/OutfitDefinition.csv">>;

}  // namespace GameLogic::ApparelSystem

#pragma once
// The stack sprite thresholds: the steps of the main scene's definition-table load they take.
#include "framework/definitions/table_list.h"
#include "framework/lists/type_list.h"

namespace GameUI {

class StackCoinSpriteSettingLoader;
class StackDiamondSpriteSettingLoader;

using UIDefinitionTables = GameFramework::TypeList<
    GameFramework::LoadTable<31, StackCoinSpriteSettingLoader, "/Product/StackCoinSpriteSetting.csv">,
    GameFramework::LoadTable<32, StackDiamondSpriteSettingLoader, "/Product/StackDiamondSpriteSetting.csv">>;

}  // namespace GameUI

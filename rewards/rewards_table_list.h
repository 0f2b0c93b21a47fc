#pragma once
// The store, treasure-box and box-probability tables: the steps of the main scene's definition-table load
// they take.
#include "framework/definitions/table_list.h"
#include "framework/lists/type_list.h"
#include "rewards/definitions/treasure_box_loaders.h"

namespace GameLogic::RewardSystem {

using RewardDefinitionTables = GameFramework::TypeList<
    GameFramework::LoadTable<15, StoreDefinitionLoader, "/TreasureBox/StoreDefinition.csv">,
    GameFramework::LoadTable<16, TreasureBoxDefinitionLoader, "/TreasureBox/TreasureBoxDefinition.csv">,
    GameFramework::LoadTable<17, TreasureBoxLevelLoader, "/TreasureBox/TreasureBoxLevel.csv">,
    GameFramework::LoadTable<29, ApparelBoxProbabilityLoader, "/TreasureBox/ApparelBoxProbability.csv">,
    GameFramework::LoadTable<30, StoreBoxProbabilityLoader, "/TreasureBox/StoreBoxProbability.csv">>;

}  // namespace GameLogic::RewardSystem

#pragma once
// The achievement tables: the steps of the main scene's definition-table load they take.
#include "framework/definitions/table_list.h"
#include "framework/lists/type_list.h"

namespace GameLogic::AchievementSystem {

class AchievementCsvLoader;

using AchievementDefinitionTables =
    GameFramework::TypeList<GameFramework::LoadOwnTables<37, AchievementCsvLoader>>;

}  // namespace GameLogic::AchievementSystem

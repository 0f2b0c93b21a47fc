#pragma once
// The achievement tables: the steps of the main scene's definition-table load they take.
#include "achievements/definitions/achievement_csv_loader.h"
#include "framework/definitions/table_list.h"

namespace GameLogic::AchievementSystem {

using AchievementDefinitionTables =
    GameFramework::TypeList<GameFramework::LoadOwnTables<37, AchievementCsvLoader>>;

}  // namespace GameLogic::AchievementSystem

#pragma once
// The achievement tables, each at its step of the main scene's definition-table load.
#include "achievements/definitions/achievement_csv_loader.h"
#include "framework/definitions/table_list.h"

namespace GameLogic::AchievementSystem {

using AchievementDefinitionTables = GameFramework::TypeList<
    GameFramework::LoadOwnTables<37, AchievementCsvLoader>>;

}  // namespace GameLogic::AchievementSystem

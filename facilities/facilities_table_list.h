#pragma once
// The facility and background-object tables: the steps of the main scene's definition-table load they take.
#include "facilities/definitions/facility_loaders.h"
#include "framework/definitions/table_list.h"
#include "framework/lists/type_list.h"

namespace GameLogic::FacilitySystem {

// Steps 12 and 13: the areas' placeholders first, then the table.
struct FacilitySettingSteps {
  static constexpr int kPosition = 12;
  static constexpr int kSteps = 2;
  static constexpr const char* kPath = "/Facility/FacilitySetting.csv";
  using Loader = FacilitySettingLoader;
  static void Run(Loader& loader, const GameFramework::ApplicationFolders& folders) {
    loader.SetEmptyFacility();
    loader.Load(folders.assetPath + kPath);
  }
};

using FacilityDefinitionTables =
    GameFramework::TypeList<FacilitySettingSteps,
                            GameFramework::LoadTable<38, GainBackgroundObjectLoader,
                                                     "/BackgroundObject/GainBackgroundObjectSetting.csv">>;

}  // namespace GameLogic::FacilitySystem

// The facility and gained-background tables stay loaded for the scene.
namespace GameFramework {
template <>
inline constexpr bool kSingleInstanceLoader<GameLogic::FacilitySystem::FacilitySettingLoader> = true;
template <>
inline constexpr bool kSingleInstanceLoader<GameLogic::FacilitySystem::GainBackgroundObjectLoader> = true;
}  // namespace GameFramework

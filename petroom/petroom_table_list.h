#pragma once
// The pet and pet-room tables: the steps of the main scene's definition-table load they take.
#include "framework/definitions/table_list.h"
#include "framework/lists/type_list.h"

namespace GameLogic::PetRoomSystem {

class EmotionDefinitionLoader;
class MileStoneSettingLoader;
class PetInfoTableLoader;
class PetLevelUpgradeSettingLoader;
class PetRoomLevelLoader;
class PetRoomSettingLoader;
class PetUpgradeLevelAwardLoader;

using PetRoomDefinitionTables = GameFramework::TypeList<
    GameFramework::LoadTable<1, PetInfoTableLoader, "/Pet/PetSetting.csv">,
    GameFramework::LoadTable<2, PetLevelUpgradeSettingLoader, "/Pet/PetLevel.csv">,
    GameFramework::LoadTable<3, EmotionDefinitionLoader, "/Pet/EmotionDefinition.csv">,
    GameFramework::LoadTable<8, PetRoomLevelLoader, "/PetRoom/PetRoomLevel.csv">,
    GameFramework::LoadTable<9, PetRoomSettingLoader, "/PetRoom/PetRoomSetting.csv">,
    GameFramework::LoadTable<14, MileStoneSettingLoader, "/MileStone/MileStoneSetting.csv">,
    GameFramework::LoadTable<34, PetUpgradeLevelAwardLoader, "/Pet/UpgradeLevelAward.csv">>;

}  // namespace GameLogic::PetRoomSystem

// The room's loaders keep their rows: one instance for the load and every reader.
namespace GameFramework {
template <>
inline constexpr bool kSingleInstanceLoader<GameLogic::PetRoomSystem::PetRoomLevelLoader> = true;
template <>
inline constexpr bool kSingleInstanceLoader<GameLogic::PetRoomSystem::PetRoomSettingLoader> = true;
template <>
inline constexpr bool kSingleInstanceLoader<GameLogic::PetRoomSystem::MileStoneSettingLoader> = true;
}  // namespace GameFramework

/*
 * Lists the wheel-award table loads as types, so the list is fixed at compile time. Each entry
 * joins a number, a loader and a CSV path; the numbers run from 23 to 28 without a gap or a
 * repeat. Four of the loaders share the special-award file, so a change to its layout concerns all
 * four.
 */
#pragma once
// The wheel-award tables: the steps of the main scene's definition-table load they take.
#include "framework/definitions/table_list.h"
#include "framework/lists/type_list.h"

namespace GameLogic::LittlePirrinGame {

// Declarations are enough here, as the loaders serve only as template arguments.
class AdditionalProbabilityLoader;
class BarProbabilityLoader;
class FruitSettingLoader;
class GoldSettingLoader;
class NormalProbabilityLoader;
class TrainSettingLoader;

using SlotGameDefinitionTables = GameFramework::TypeList<
    GameFramework::LoadTable<23, GoldSettingLoader, "/WheelAward/SpecialAwardProbabilities.csv">,
    GameFramework::LoadTable<24, FruitSettingLoader, "/WheelAward/SpecialAwardProbabilities.csv">,
    GameFramework::LoadTable<25, BarProbabilityLoader, "/WheelAward/SpecialAwardProbabilities.csv">,
    GameFramework::LoadTable<26, AdditionalProbabilityLoader, "/WheelAward/AdditionalAwardProbabilities.csv">,
    GameFramework::LoadTable<27, NormalProbabilityLoader, "/WheelAward/NormalAwardProbabilities.csv">,
    GameFramework::LoadTable<28, TrainSettingLoader, "/WheelAward/SpecialAwardProbabilities.csv">>;

}  // namespace GameLogic::LittlePirrinGame

// The drawer set-up reads what these loaded.
namespace GameFramework {
// Each loader in the list has its flag set here. A specialization must be declared before a use
// that would instantiate the general template, so keep it in this header beside the list.
template <>
inline constexpr bool kSingleInstanceLoader<GameLogic::LittlePirrinGame::GoldSettingLoader> = true;
template <>
inline constexpr bool kSingleInstanceLoader<GameLogic::LittlePirrinGame::FruitSettingLoader> = true;
template <>
inline constexpr bool kSingleInstanceLoader<GameLogic::LittlePirrinGame::BarProbabilityLoader> = true;
template <>
inline constexpr bool kSingleInstanceLoader<GameLogic::LittlePirrinGame::AdditionalProbabilityLoader> = true;
template <>
inline constexpr bool kSingleInstanceLoader<GameLogic::LittlePirrinGame::NormalProbabilityLoader> = true;
template <>
inline constexpr bool kSingleInstanceLoader<GameLogic::LittlePirrinGame::TrainSettingLoader> = true;
}  // namespace GameFramework

#pragma once
// The background objects' categories (the catalogue's TabID); All is every category.

namespace GameLogic::FacilitySystem {

enum class BackgroundObjectType { All = 0, Plant = 1, Build = 2, Other = 3 };
// The number of categories, All included: the tabs of the background bag and store.
constexpr int kBackgroundObjectTypeAmount = 4;

}  // namespace GameLogic::FacilitySystem

#pragma once
// The background objects' categories (the catalogue's TabID); All is every category.

namespace GameLogic::FacilitySystem {

enum class BackgroundObjectType { All = 0, Plant = 1, Build = 2, Other = 3 };

}  // namespace GameLogic::FacilitySystem

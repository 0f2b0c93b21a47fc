#pragma once
// The wheel-award table loaders (four of them read the one special-award file). Stand-ins until the feature
// lands.
#include "framework/definitions/stand_in_loaders.h"

namespace GameLogic::LittlePirrinGame {

CATGAME_STAND_IN_LOADER(GoldSettingLoader)
CATGAME_STAND_IN_LOADER(FruitSettingLoader)
CATGAME_STAND_IN_LOADER(BarProbabilityLoader)
CATGAME_STAND_IN_LOADER(AdditionalProbabilityLoader)
CATGAME_STAND_IN_LOADER(NormalProbabilityLoader)
CATGAME_STAND_IN_LOADER(TrainSettingLoader)

}  // namespace GameLogic::LittlePirrinGame

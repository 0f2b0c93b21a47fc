#pragma once
// The store, treasure-box and box-probability table loaders, stand-ins.
#include "framework/definitions/stand_in_loaders.h"

namespace GameLogic::RewardSystem {

CATGAME_STAND_IN_LOADER(StoreDefinitionLoader)
CATGAME_STAND_IN_LOADER(TreasureBoxDefinitionLoader)
CATGAME_STAND_IN_LOADER(TreasureBoxLevelLoader)
CATGAME_STAND_IN_TRANSPOSE_LOADER(ApparelBoxProbabilityLoader)
CATGAME_STAND_IN_TRANSPOSE_LOADER(StoreBoxProbabilityLoader)

}  // namespace GameLogic::RewardSystem

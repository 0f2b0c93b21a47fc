#pragma once
// The ad prize wheel's probability table loader, a stand-in.
#include "framework/definitions/stand_in_loaders.h"

namespace GameLogic::AdsSystem {

CATGAME_STAND_IN_LOADER(AdsPrizeWheelLoader)

}  // namespace GameLogic::AdsSystem

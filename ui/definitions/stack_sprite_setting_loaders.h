#pragma once
// The coin and diamond stack sprite threshold loaders. Stand-ins until the feature lands.
#include "framework/definitions/stand_in_loaders.h"

namespace GameUI {

CATGAME_STAND_IN_LOADER(StackCoinSpriteSettingLoader)
CATGAME_STAND_IN_LOADER(StackDiamondSpriteSettingLoader)

}  // namespace GameUI

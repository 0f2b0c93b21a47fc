#pragma once
// The apparel and outfit table loaders, stand-ins.
#include "framework/definitions/stand_in_loaders.h"

namespace GameLogic::ApparelSystem {

CATGAME_STAND_IN_LOADER(ApparelDefinitionLoader)
CATGAME_STAND_IN_LOADER(ApparelRoomSettingLoader)
CATGAME_STAND_IN_LOADER(OutfitDefinitionLoader)

}  // namespace GameLogic::ApparelSystem

#pragma once
// The pet-room and milestone table loaders. Stand-ins until the room's level feature lands.
#include "framework/definitions/stand_in_loaders.h"

namespace GameLogic::PetRoomSystem {

CATGAME_STAND_IN_LOADER(PetRoomLevelLoader)
CATGAME_STAND_IN_LOADER(PetRoomSettingLoader)
CATGAME_STAND_IN_LOADER(MileStoneSettingLoader)

}  // namespace GameLogic::PetRoomSystem

#pragma once
// The pet, pet-room and milestone table loaders. Stand-ins until the feature lands.
#include "framework/definitions/stand_in_loaders.h"

namespace GameLogic::PetRoomSystem {

CATGAME_STAND_IN_LOADER(PetInfoTableLoader)
CATGAME_STAND_IN_LOADER(PetLevelUpgradeSettingLoader)
CATGAME_STAND_IN_LOADER(EmotionDefinitionLoader)
CATGAME_STAND_IN_LOADER(PetRoomLevelLoader)
CATGAME_STAND_IN_LOADER(PetRoomSettingLoader)
CATGAME_STAND_IN_LOADER(MileStoneSettingLoader)
CATGAME_STAND_IN_LOADER(PetUpgradeLevelAwardLoader)

}  // namespace GameLogic::PetRoomSystem

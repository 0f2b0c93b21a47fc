#pragma once
// The coin-yield and slot-unlock table loaders. Stand-ins until the feature lands.
#include "framework/definitions/stand_in_loaders.h"

namespace GameLogic::PetSlotSystem {

CATGAME_STAND_IN_LOADER(PetAwardCreditLoader)
CATGAME_STAND_IN_LOADER(UnlockPetSlotLoader)

}  // namespace GameLogic::PetSlotSystem

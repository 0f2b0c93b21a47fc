#pragma once
// The apparel room's cat views and camera as the room builder places them: bare stand-in views.
#include "framework/bases/stand_in_views.h"

namespace GameLogic::ApparelSystem {

STAND_IN_SCREEN_VIEW(ApparelPetCamera)
STAND_IN_SCREEN_VIEW(ApparelRoomPetView)
STAND_IN_SCREEN_VIEW(OutfitPetView)

}  // namespace GameLogic::ApparelSystem

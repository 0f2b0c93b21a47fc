#pragma once
// The room's own object, level bar, touch catcher and cat roots as the room's builders place them: bare
// stand-in views.
#include "framework/bases/stand_in_views.h"

namespace GameLogic::PetRoomSystem {

STAND_IN_SCREEN_VIEW(PetRoomView)

}  // namespace GameLogic::PetRoomSystem

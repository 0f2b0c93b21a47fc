#pragma once
// The room's free-move and cat cameras as the room builder places them, until they land.
#include "framework/bases/stand_in_views.h"

namespace GameUI {

STAND_IN_SCREEN_VIEW(FreeMoveCamera)

}  // namespace GameUI

#pragma once
// The gacha room and its panels as the room's canvas builder places them: bare stand-in views.
#include "framework/bases/stand_in_views.h"

namespace GameLogic::IAPSystem {

STAND_IN_SCREEN_VIEW(GaShaPonRoomView)
STAND_IN_SCREEN_VIEW(DiamondDrawApparelPanelView)
STAND_IN_SCREEN_VIEW(DiamondDrawPetPanelView)
STAND_IN_SCREEN_VIEW(YarnDrawApparelPanelView)
STAND_IN_SCREEN_VIEW(YarnDrawPetPanelView)

}  // namespace GameLogic::IAPSystem

#pragma once
// The rewarded-ad panels as the room's canvas builder places them: bare stand-in views.
#include "framework/bases/stand_in_views.h"

namespace GameLogic::AdsSystem {

STAND_IN_SCREEN_VIEW(AdsUiView)
STAND_IN_SCREEN_VIEW(AdsPrizeWheelView)

}  // namespace GameLogic::AdsSystem

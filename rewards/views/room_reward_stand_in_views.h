#pragma once
// The announcement views as the room's canvas builder places them:
// bare stand-in views.
#include "framework/bases/stand_in_views.h"

namespace GameLogic::RewardSystem {

STAND_IN_SCREEN_VIEW(AnnouncementView)
STAND_IN_SCREEN_VIEW(AnnouncementContentView)

}  // namespace GameLogic::RewardSystem

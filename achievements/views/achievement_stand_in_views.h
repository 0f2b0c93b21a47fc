#pragma once
// The achievement views as the room's canvas builder places them: bare stand-in views.
#include "framework/bases/stand_in_views.h"

namespace GameLogic::AchievementSystem {

STAND_IN_SCREEN_VIEW(AchievementMenuView)
STAND_IN_SCREEN_VIEW(AchievementManualView)
STAND_IN_SCREEN_VIEW(AchievementContentPool)

}  // namespace GameLogic::AchievementSystem

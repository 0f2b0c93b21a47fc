#include "achievements/views/achievement_stand_in_views.h"

namespace GameLogic::AchievementSystem {

STAND_IN_SCREEN_VIEW_TEMPLATE(AchievementMenuView)
STAND_IN_SCREEN_VIEW_TEMPLATE(AchievementManualView)
STAND_IN_SCREEN_VIEW_TEMPLATE(AchievementContentPool)

}  // namespace GameLogic::AchievementSystem

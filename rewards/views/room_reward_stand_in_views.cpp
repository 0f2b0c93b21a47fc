#include "rewards/views/room_reward_stand_in_views.h"

namespace GameLogic::RewardSystem {

STAND_IN_SCREEN_VIEW_TEMPLATE(AnnouncementView)
STAND_IN_SCREEN_VIEW_TEMPLATE(AnnouncementContentView)

}  // namespace GameLogic::RewardSystem

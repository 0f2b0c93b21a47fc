#include "rewards/milestone_tip_view.h"

namespace GameLogic::RewardSystem {

STAND_IN_SCREEN_VIEW_TEMPLATE(MileStoneTipView)

}  // namespace GameLogic::RewardSystem

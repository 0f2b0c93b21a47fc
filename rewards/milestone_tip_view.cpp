#include "rewards/milestone_tip_view.h"

#include "engine/container/factory.h"

namespace GameLogic::RewardSystem {

ENGINE_DI_FACTORY(MileStoneTipView)

}  // namespace GameLogic::RewardSystem

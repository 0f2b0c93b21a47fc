#include "rewards/daily_reward_facade.h"

#include "engine/container/factory.h"

namespace GameLogic::RewardSystem {

ENGINE_DI_FACTORY(DailyRewardFacade)

}  // namespace GameLogic::RewardSystem

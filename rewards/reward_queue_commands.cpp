#include "rewards/reward_queue_commands.h"

#include "engine/container/factory.h"

namespace GameLogic::RewardSystem {

ENGINE_DI_FACTORY(GetPlayerLoginAwardStateQueueCommand)
ENGINE_DI_FACTORY(GetMilestoneStateQueueCommand)
ENGINE_DI_FACTORY(GetSeasonPassInfoQueueCommand)

}  // namespace GameLogic::RewardSystem

#include "rewards/add_pass_exp_queue_command.h"

#include "engine/container/factory.h"

namespace GameLogic::RewardSystem {

ENGINE_DI_FACTORY(AddPassEXPQueueCommand)

}  // namespace GameLogic::RewardSystem

/*
 * Binds the pass experience step's interface to its implementation, naming no scope here.
 */
#include "rewards/reward_login_stand_in_module.h"

#include "rewards/add_pass_exp_queue_command.h"

namespace GameLogic::RewardSystem {

void RewardLoginStandInModule::Load() {
  kernel_->Bind<IAddPassEXPQueueCommand>().To<AddPassEXPQueueCommand>();
}

}  // namespace GameLogic::RewardSystem

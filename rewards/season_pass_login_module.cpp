/*
 * Binds the player's pass state and the experience queue step as singletons, so users of this
 * kernel share one of each.
 */
#include "rewards/season_pass_login_module.h"

#include "rewards/add_pass_exp_queue_command.h"
#include "rewards/seasonpass/season_pass_records.h"

namespace GameLogic::RewardSystem {

void SeasonPassLoginModule::Load() {
  kernel_->Bind<SeasonPassInfoProtocolHolder>().ToSelf().InSingletonScope();
  kernel_->Bind<IAddPassEXPQueueCommand>().To<AddPassEXPQueueCommand>().InSingletonScope();
}

}  // namespace GameLogic::RewardSystem

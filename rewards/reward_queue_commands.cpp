/*
 * Instantiates the request templates for three loading steps and passes each reply to the holder
 * that keeps it. Sending belongs to the base template; the overrides here only store what came
 * back. The daily-login step also handles a refusal by its holder.
 */
#include "rewards/reward_queue_commands.h"

#include "engine/container/factory.h"
#include "framework/exceptions.h"
#include "framework/logging/game_logger.h"
#include "network/queued/player_request_queue_command_define.h"
#include "rewards/daily/daily_reward_records.h"
#include "rewards/milestone_state_holder.h"
#include "rewards/seasonpass/season_pass_records.h"

namespace GameNetwork {

// The feature's player-request steps are compiled here.
template class PlayerRequestQueueCommand<GetPlayerLoginAwardStateCommand,
                                         &GetPlayerLoginAwardStateCommand::SendPlayerLoginAwardState>;
// The command and member pointer must match the base class named in the header, as another pair
// would instantiate a different type.
template class PlayerRequestQueueCommand<GetMilestoneStateCommand,
                                         &GetMilestoneStateCommand::SendGetMilestoneStatePackage>;
template class PlayerRequestQueueCommand<GetSeasonPassInfoCommand,
                                         &GetSeasonPassInfoCommand::SendGetSeasonPassInfoProtocol>;

}  // namespace GameNetwork

namespace GameLogic::RewardSystem {

void GetPlayerLoginAwardStateQueueCommand::OnReply_(std::shared_ptr<Reply> reply) {
  try {
    // The holder's ArgumentException is turned into an error log, so a refused list does not stop
    // the loading. Other exception types still pass through.
    dailyRewardStateHolder_->SetAwardStates(reply->AwardStates);
  } catch (const GameFramework::ArgumentException& error) {
    Logging::GameLogger::Log(Logging::LogLevelEnum::Error, error.what());
  }
}

void GetMilestoneStateQueueCommand::OnReply_(std::shared_ptr<Reply> reply) {
  getMilestoneStateTempHolder_->SetMilestoneState(reply->States);
}

void GetSeasonPassInfoQueueCommand::OnReply_(std::shared_ptr<Reply> reply) {
  seasonPassInfoProtocolHolder_->SetReceivedProtocolPackage(*reply);
}

ENGINE_DI_FACTORY(GetPlayerLoginAwardStateQueueCommand)
ENGINE_DI_FACTORY(GetMilestoneStateQueueCommand)
ENGINE_DI_FACTORY(GetSeasonPassInfoQueueCommand)

}  // namespace GameLogic::RewardSystem

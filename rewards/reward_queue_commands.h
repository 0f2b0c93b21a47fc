#pragma once
// The rewards' loading steps: daily-login states, milestones and the season pass. Stand-ins: each ends on the
// reply (the replies' holders come with the rewards).
#include <memory>

#include "engine/container/deps.h"
#include "network/commands/login_award_commands.h"
#include "network/commands/season_pass_commands.h"
#include "network/queued/player_request_queue_command.h"

namespace GameLogic::RewardSystem {

// GetPlayerLoginAwardState.
class GetPlayerLoginAwardStateQueueCommand
    : public GameNetwork::PlayerRequestQueueCommand<
          GameNetwork::GetPlayerLoginAwardStateCommand,
          &GameNetwork::GetPlayerLoginAwardStateCommand::SendPlayerLoginAwardState> {
 public:
  using PlayerRequestQueueCommand::PlayerRequestQueueCommand;
};
ENGINE_DI_FACTORY_DECL(GetPlayerLoginAwardStateQueueCommand)

// GetMilestoneState.
class GetMilestoneStateQueueCommand
    : public GameNetwork::PlayerRequestQueueCommand<
          GameNetwork::GetMilestoneStateCommand,
          &GameNetwork::GetMilestoneStateCommand::SendGetMilestoneStatePackage> {
 public:
  using PlayerRequestQueueCommand::PlayerRequestQueueCommand;
};
ENGINE_DI_FACTORY_DECL(GetMilestoneStateQueueCommand)

// Player/GetSeasonPassInfo.
class GetSeasonPassInfoQueueCommand
    : public GameNetwork::PlayerRequestQueueCommand<
          GameNetwork::GetSeasonPassInfoCommand,
          &GameNetwork::GetSeasonPassInfoCommand::SendGetSeasonPassInfoProtocol> {
 public:
  using PlayerRequestQueueCommand::PlayerRequestQueueCommand;
};
ENGINE_DI_FACTORY_DECL(GetSeasonPassInfoQueueCommand)

}  // namespace GameLogic::RewardSystem

#pragma once
// The rewards' loading steps: daily-login states, milestones and the season pass.
#include <memory>

#include "engine/container/deps.h"
#include "network/commands/login_award_commands.h"
#include "network/commands/season_pass_commands.h"
#include "network/queued/player_request_queue_command.h"

namespace GameLogic::RewardSystem {

// GetPlayerLoginAwardState. Stand-in until its feature lands: ends on the reply (its holder comes with the
// feature).
class GetPlayerLoginAwardStateQueueCommand
    : public GameNetwork::PlayerRequestQueueCommand<
          GameNetwork::GetPlayerLoginAwardStateCommand,
          &GameNetwork::GetPlayerLoginAwardStateCommand::SendPlayerLoginAwardState> {
 public:
  using PlayerRequestQueueCommand::PlayerRequestQueueCommand;
};
ENGINE_DI_FACTORY_DECL(GetPlayerLoginAwardStateQueueCommand)

// GetMilestoneState. Stand-in until its feature lands: ends on the reply (its holder comes with the feature).
class GetMilestoneStateQueueCommand
    : public GameNetwork::PlayerRequestQueueCommand<
          GameNetwork::GetMilestoneStateCommand,
          &GameNetwork::GetMilestoneStateCommand::SendGetMilestoneStatePackage> {
 public:
  using PlayerRequestQueueCommand::PlayerRequestQueueCommand;
};
ENGINE_DI_FACTORY_DECL(GetMilestoneStateQueueCommand)

// Player/GetSeasonPassInfo. Stand-in until its feature lands: ends on the reply (its holder comes with the
// feature).
class GetSeasonPassInfoQueueCommand
    : public GameNetwork::PlayerRequestQueueCommand<
          GameNetwork::GetSeasonPassInfoCommand,
          &GameNetwork::GetSeasonPassInfoCommand::SendGetSeasonPassInfoProtocol> {
 public:
  using PlayerRequestQueueCommand::PlayerRequestQueueCommand;
};
ENGINE_DI_FACTORY_DECL(GetSeasonPassInfoQueueCommand)

}  // namespace GameLogic::RewardSystem

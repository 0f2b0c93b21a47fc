/*
 * Declares three loading steps that share one shape: a request template is given a command type
 * and the member function that sends it, and the derived class supplies only the handling of the
 * reply. Each constructor passes the command and the account to the base and keeps a holder for
 * the result. When a reply comes, OnReply_ writes it to that holder, which is how the data
 * outlives the step.
 */
#pragma once
// The rewards' loading steps: daily-login states, milestones and the season pass.
#include <memory>

#include "engine/container/deps.h"
#include "network/commands/login_award_commands.h"
#include "network/commands/season_pass_commands.h"
#include "network/queued/player_request_queue_command.h"

namespace GameLogic::RewardSystem {

// A forward declaration is enough because this header only keeps a shared_ptr to the class; the
// .cpp needs the full type to call it.
class DailyRewardStateHolder;

// GetPlayerLoginAwardState: the seven days' states go to their holder; states of another count are logged
// and the old ones kept, and the step ends either way.
class GetPlayerLoginAwardStateQueueCommand
    : public GameNetwork::PlayerRequestQueueCommand<
          GameNetwork::GetPlayerLoginAwardStateCommand,
          &GameNetwork::GetPlayerLoginAwardStateCommand::SendPlayerLoginAwardState> {
 public:
  using Inject = Engine::DI::Deps<GameNetwork::GetPlayerLoginAwardStateCommand, GameNetwork::AccountInfo,
                                  DailyRewardStateHolder>;
  // The parameters match the Inject list in type and order, so change the two together.
  GetPlayerLoginAwardStateQueueCommand(std::shared_ptr<GameNetwork::GetPlayerLoginAwardStateCommand> command,
                                       std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
                                       std::shared_ptr<DailyRewardStateHolder> dailyRewardStateHolder)
      : PlayerRequestQueueCommand(std::move(command), std::move(accountInfo)),
        dailyRewardStateHolder_(std::move(dailyRewardStateHolder)) {}

 protected:
  // A list the holder refuses with ArgumentException is dealt with inside the override and does
  // not reach the caller.
  void OnReply_(std::shared_ptr<Reply> reply) override;

 private:
  // This step only writes to the holder and does not read the states back.
  std::shared_ptr<DailyRewardStateHolder> dailyRewardStateHolder_;
};
// Pairs with the ENGINE_DI_FACTORY line in the .cpp; a new step needs both.
ENGINE_DI_FACTORY_DECL(GetPlayerLoginAwardStateQueueCommand)

class GetMilestoneStateTempHolder;

// GetMilestoneState: keeps the claimed flags as they come, then ends.
class GetMilestoneStateQueueCommand
    : public GameNetwork::PlayerRequestQueueCommand<
          GameNetwork::GetMilestoneStateCommand,
          &GameNetwork::GetMilestoneStateCommand::SendGetMilestoneStatePackage> {
 public:
  using Inject = Engine::DI::Deps<GameNetwork::GetMilestoneStateCommand, GameNetwork::AccountInfo,
                                  GetMilestoneStateTempHolder>;
  GetMilestoneStateQueueCommand(std::shared_ptr<GameNetwork::GetMilestoneStateCommand> command,
                                std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
                                std::shared_ptr<GetMilestoneStateTempHolder> getMilestoneStateTempHolder)
      : PlayerRequestQueueCommand(std::move(command), std::move(accountInfo)),
        getMilestoneStateTempHolder_(std::move(getMilestoneStateTempHolder)) {}

 protected:
  // Nothing is caught here, unlike in the daily-login step, so an exception from the holder goes
  // on to the caller.
  void OnReply_(std::shared_ptr<Reply> reply) override;

 private:
  std::shared_ptr<GetMilestoneStateTempHolder> getMilestoneStateTempHolder_;
};
ENGINE_DI_FACTORY_DECL(GetMilestoneStateQueueCommand)

class SeasonPassInfoProtocolHolder;

// Player/GetSeasonPassInfo: the reply replaces the held pass state, then the step ends.
class GetSeasonPassInfoQueueCommand
    : public GameNetwork::PlayerRequestQueueCommand<
          GameNetwork::GetSeasonPassInfoCommand,
          &GameNetwork::GetSeasonPassInfoCommand::SendGetSeasonPassInfoProtocol> {
 public:
  using Inject = Engine::DI::Deps<GameNetwork::GetSeasonPassInfoCommand, GameNetwork::AccountInfo,
                                  SeasonPassInfoProtocolHolder>;
  // The account goes to the base with the command; this class keeps only the holder.
  GetSeasonPassInfoQueueCommand(std::shared_ptr<GameNetwork::GetSeasonPassInfoCommand> command,
                                std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
                                std::shared_ptr<SeasonPassInfoProtocolHolder> seasonPassInfoProtocolHolder)
      : PlayerRequestQueueCommand(std::move(command), std::move(accountInfo)),
        seasonPassInfoProtocolHolder_(std::move(seasonPassInfoProtocolHolder)) {}

 protected:
  // Passes on the whole reply object, where the other two steps pick out a single field.
  void OnReply_(std::shared_ptr<Reply> reply) override;

 private:
  std::shared_ptr<SeasonPassInfoProtocolHolder> seasonPassInfoProtocolHolder_;
};
ENGINE_DI_FACTORY_DECL(GetSeasonPassInfoQueueCommand)

}  // namespace GameLogic::RewardSystem

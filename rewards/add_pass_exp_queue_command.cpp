/*
 * Sends one season-pass experience request and ends the queued step when its reply arrives, not
 * when Execute returns.
 */
#include "rewards/add_pass_exp_queue_command.h"

#include "engine/container/factory.h"
#include "network/account/account_info.h"
#include "network/commands/season_pass_commands.h"
#include "rewards/seasonpass/season_pass_records.h"

namespace GameLogic::RewardSystem {

AddPassEXPQueueCommand::AddPassEXPQueueCommand(
    std::shared_ptr<GameNetwork::AddPassEXPCommand> command,
    std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
    std::shared_ptr<SeasonPassInfoProtocolHolder> seasonPassInfoProtocolHolder)
    : command_(std::move(command)),
      accountInfo_(std::move(accountInfo)),
      seasonPassInfoProtocolHolder_(std::move(seasonPassInfoProtocolHolder)) {}

void AddPassEXPQueueCommand::Execute() {
  // Listens before sending, so even an immediate reply finds its handler; answer_ keeps the
  // subscription after Execute returns.
  answer_ = command_->RegisterOnReceivePackageEvent(
      [this](std::shared_ptr<GameNetwork::AddPassEXPResultPackage> reply) {
        // Stored first, so the end action already sees the new pass state.
        seasonPassInfoProtocolHolder_->SetReceivedProtocolPackage(*reply);
        onEndOfExecuted_.Invoke();
      });
  // The amount stays set between executions and is 0 if it was never set.
  command_->AddPassEXPProtocol(accountInfo_->PlayerIdText(), amount_);
}

ENGINE_DI_FACTORY(AddPassEXPQueueCommand)

}  // namespace GameLogic::RewardSystem

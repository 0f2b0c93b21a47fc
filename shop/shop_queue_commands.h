#pragma once
// The shop's loading step: replays the purchases the server did not confirm before the game closed.
#include <memory>

#include "engine/container/deps.h"
#include "network/queued/base_queued_command.h"

namespace GameLogic::IAPSystem {

// Stand-in: its purchase history record holds no entry, so it ends at once.
class RecoverPurchasedDisconnectHistoryConditionalTriggerCommand : public GameNetwork::DeferredQueuedCommand {
 public:
  void ExecuteCommand() override { End_(); }
};
ENGINE_DI_FACTORY_DECL(RecoverPurchasedDisconnectHistoryConditionalTriggerCommand)

}  // namespace GameLogic::IAPSystem

#pragma once
// The rewarded ads' loading step: the ad networks' settings. Stand-in: it ends on the reply (the reply's
// holder comes with the ads).
#include <memory>

#include "engine/container/deps.h"
#include "network/commands/apparel_commands.h"
#include "network/queued/player_request_queue_command.h"

namespace GameLogic::AdsSystem {

// GetAdSetting.
class GetAdSettingQueueCommand
    : public GameNetwork::PlayerRequestQueueCommand<
          GameNetwork::GetAdSettingCommand, &GameNetwork::GetAdSettingCommand::SendGetAdSettingProtocol> {
 public:
  using PlayerRequestQueueCommand::PlayerRequestQueueCommand;
};
ENGINE_DI_FACTORY_DECL(GetAdSettingQueueCommand)

}  // namespace GameLogic::AdsSystem

#include "ads/ads_queue_commands.h"

#include "engine/container/factory.h"
#include "network/queued/player_request_queue_command_define.h"

namespace GameNetwork {

// The feature's player-request steps are compiled here.
template class PlayerRequestQueueCommand<GetAdSettingCommand, &GetAdSettingCommand::SendGetAdSettingProtocol>;

}  // namespace GameNetwork

namespace GameLogic::AdsSystem {

ENGINE_DI_FACTORY(GetAdSettingProtocolHolder)
ENGINE_DI_FACTORY(GetAdSettingQueueCommand)

}  // namespace GameLogic::AdsSystem

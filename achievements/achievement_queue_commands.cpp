#include "achievements/achievement_queue_commands.h"

#include "achievements/bubble_game_achievement_protocol_holder.h"
#include "engine/container/factory.h"
#include "network/queued/player_request_queue_command_define.h"

namespace GameNetwork {

// The feature's player-request steps are compiled here.
template class PlayerRequestQueueCommand<GetPlayerQuestProgressCommand,
                                         &GetPlayerQuestProgressCommand::SendGetPlayerQuestProgressProtocol>;
template class PlayerRequestQueueCommand<GetQuestIntimacyCommand,
                                         &GetQuestIntimacyCommand::SendGetQuestIntimacyProtocol>;

}  // namespace GameNetwork

namespace GameLogic::AchievementSystem {

ENGINE_DI_FACTORY(GetPlayerQuestCommand)
ENGINE_DI_FACTORY(GetQuestIntimacyQueueCommand)
ENGINE_DI_FACTORY(CheckAchievementStatusCommand)
ENGINE_DI_FACTORY(BubbleGameAchievementProtocolHolder)

}  // namespace GameLogic::AchievementSystem

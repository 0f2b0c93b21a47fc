#include "achievements/achievement_queue_commands.h"

#include "achievements/bubble_game_achievement_protocol_holder.h"
#include "engine/container/factory.h"

namespace GameLogic::AchievementSystem {

ENGINE_DI_FACTORY(GetPlayerQuestCommand)
ENGINE_DI_FACTORY(GetQuestIntimacyQueueCommand)
ENGINE_DI_FACTORY(CheckAchievementStatusCommand)
ENGINE_DI_FACTORY(BubbleGameAchievementProtocolHolder)

}  // namespace GameLogic::AchievementSystem

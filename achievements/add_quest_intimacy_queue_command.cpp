#include "achievements/add_quest_intimacy_queue_command.h"

#include "engine/container/factory.h"

namespace GameLogic::AchievementSystem {

ENGINE_DI_FACTORY(AddQuestIntimacyQueueCommand)

}  // namespace GameLogic::AchievementSystem

#include "achievements/achievement_initializers.h"

#include "engine/container/factory.h"

namespace GameLogic::AchievementSystem {

ENGINE_DI_FACTORY(DailyAchievementRecordFacade)

}  // namespace GameLogic::AchievementSystem

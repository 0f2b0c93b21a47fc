/*
 * Expands the container factories for the two classes declared in the status header.
 */
#include "achievements/achievement_status.h"
#include "engine/container/factory.h"

namespace GameLogic::AchievementSystem {

ENGINE_DI_FACTORY(CheckAchievementStatusCommandTrigger)
ENGINE_DI_FACTORY(AchievementStatusChecker)

}  // namespace GameLogic::AchievementSystem

#include "achievements/achievement_setter.h"

#include "engine/container/factory.h"

namespace GameLogic::AchievementSystem {

ENGINE_DI_FACTORY(AchievementSetter)
ENGINE_DI_FACTORY(AchievementHandler)

}  // namespace GameLogic::AchievementSystem

#include "rewards/reward_initializers.h"

#include "engine/container/factory.h"

namespace GameLogic::RewardSystem {

ENGINE_DI_FACTORY(NewDateTimeCalculator)
ENGINE_DI_FACTORY(MileStoneFacade)
ENGINE_DI_FACTORY(AnnouncementInitializer)
ENGINE_DI_FACTORY(SeasonPassFacade)

}  // namespace GameLogic::RewardSystem

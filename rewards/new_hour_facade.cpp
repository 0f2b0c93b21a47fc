#include "rewards/new_hour_facade.h"

#include "engine/container/factory.h"

namespace GameLogic::RewardSystem {

ENGINE_DI_FACTORY(NewHourFacade)

}  // namespace GameLogic::RewardSystem

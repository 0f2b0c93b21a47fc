#include "rewards/reward_initializers.h"

#include "engine/container/factory.h"

namespace GameLogic::RewardSystem {

ENGINE_DI_FACTORY(AnnouncementInitializer)

}  // namespace GameLogic::RewardSystem

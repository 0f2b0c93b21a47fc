#include "rewards/announcement_facade.h"

#include "engine/container/factory.h"

namespace GameLogic::RewardSystem {

ENGINE_DI_FACTORY(AnnouncementFacade)

}  // namespace GameLogic::RewardSystem

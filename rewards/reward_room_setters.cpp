#include "rewards/reward_room_setters.h"

#include "engine/container/factory.h"

namespace GameLogic::RewardSystem {

ENGINE_DI_FACTORY(DailyRewardUISetter)
ENGINE_DI_FACTORY(TreasureBoxPanelPresenter)
ENGINE_DI_FACTORY(AnnouncementSetter)
ENGINE_DI_FACTORY(TreasureAwardAcquiredHandlerSwitcher)
ENGINE_DI_FACTORY(AnnouncementContentPresenter)

}  // namespace GameLogic::RewardSystem

#include "rewards/views/reward_stand_ins.h"

#include "engine/container/factory.h"

namespace GameLogic::RewardSystem {

STAND_IN_SCREEN_VIEW_TEMPLATE(SpecialAwardCardView)

ENGINE_DI_FACTORY(StatementPresenter)
ENGINE_DI_FACTORY(TreasureBoxAwardDrawer)
ENGINE_DI_FACTORY(TreasureBoxGetter)
ENGINE_DI_FACTORY(OpenAwardBoxHandler)
ENGINE_DI_FACTORY(PetLevelUpPanelPresenter)
ENGINE_DI_FACTORY(SkipPetLevelUpgradeHandler)
ENGINE_DI_FACTORY(LevelAwardHandler)

}  // namespace GameLogic::RewardSystem

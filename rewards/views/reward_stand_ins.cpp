/*
 * Defines the container factories for the five services whose declarations stand beside their
 * classes in the header; a further service needs both macro lines.
 */
#include "rewards/views/reward_stand_ins.h"

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "engine/ui/hit_test.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::RewardSystem {

ENGINE_DI_FACTORY(StatementPresenter)
ENGINE_DI_FACTORY(OpenAwardBoxHandler)
ENGINE_DI_FACTORY(PetLevelUpPanelPresenter)
ENGINE_DI_FACTORY(SkipPetLevelUpgradeHandler)
ENGINE_DI_FACTORY(LevelAwardHandler)

}  // namespace GameLogic::RewardSystem

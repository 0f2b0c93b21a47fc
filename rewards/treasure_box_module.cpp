#include "rewards/treasure_box_module.h"

#include "framework/templates/template_binding.h"
#include "rewards/before_statement_pet_state_holder.h"
#include "rewards/levelup/pet_level_up_panel.h"
#include "rewards/views/pet_level_progress_bar_view.h"

namespace GameLogic::RewardSystem {

TreasureBoxModule::TreasureBoxModule() : levelProgressBar_(PetLevelProgressBarViewTemplate()) {}

void TreasureBoxModule::Load() {
  auto& k = *kernel_;
  k.Bind<BeforeStatementPetStateHolder>().ToSelf().InSingletonScope();
  // The level-up panel.
  ToTemplate(k.Bind<PetLevelProgressBarView>(), levelProgressBar_).InSingletonScope();
  k.Bind<PetLevelProgressCountDownAnimator>().ToSelf().InSingletonScope();
  k.Bind<PetLevelUpPanelPresenter>().ToSelf().InSingletonScope();
  k.Bind<SkipPetLevelUpgradeHandler>().ToSelf().InSingletonScope();
  k.Bind<LevelUpCatAnimator>().ToSelf().InSingletonScope();
  k.Bind<LevelAwardAnimator>().ToSelf().InSingletonScope();
  k.Bind<LevelAwardHandler>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::RewardSystem

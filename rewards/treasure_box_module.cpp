/*
 * Binds the classes of the check-out scene into the kernel as singletons: the pet state holder,
 * the level-up panel with its bar, the buying and granting of awards, and the boxes' panel. The
 * bar's template is built with the module, and Load only hands it to its binding.
 */
#include "rewards/treasure_box_module.h"

#include "framework/templates/template_binding.h"
#include "rewards/analytics/purchase_treasure_box_senders.h"
#include "rewards/before_statement_pet_state_holder.h"
#include "rewards/levelup/pet_level_up_panel.h"
#include "rewards/treasure/treasure_box_buying.h"
#include "rewards/treasure/treasure_box_check_out.h"
#include "rewards/views/pet_level_progress_bar_view.h"

namespace GameLogic::RewardSystem {

// The template has to exist before Load, which binds the bar from this member.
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
  // Buying and granting the boxes' awards.
  k.Bind<TreasureBoxSelectContent>().ToSelf().InSingletonScope();
  k.Bind<TreasureBoxAwardAcquiredHandler>().ToSelf().InSingletonScope();
  k.Bind<TreasureAwardAcquiredDispatcher>().ToSelf().InSingletonScope();
  k.Bind<TeachingTreasureAwardAcquiredHandler>().ToSelf().InSingletonScope();
  k.Bind<TreasureBoxBuyer>().ToSelf().InSingletonScope();
  k.Bind<TreasureAwardAcquiredHandlerSwitcher>().ToSelf().InSingletonScope();
  // The senders are bound by their own function, which gets the same kernel as the bindings around
  // it.
  BindPurchaseTreasureBoxAnalytics(k);
  // The boxes' panel, its bar and the check-out's handler.
  k.Bind<BoxProgressPresenter>().ToSelf().InSingletonScope();
  k.Bind<TreasureBoxPanelPresenter>().ToSelf().InSingletonScope();
  k.Bind<OpenAwardBoxHandler>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::RewardSystem

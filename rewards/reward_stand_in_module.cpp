/*
 * Binds the main scene's reward classes and, from Update, makes a single entry check for the back
 * key. Load registers the loading steps, presenters, facades and views as singletons, so the parts
 * that resolve them share their state. Update then polls the login checker until the player has
 * entered the scene, and tells the daily reward's escape observer that no panel is needed if the
 * pin-ball tutorial is complete.
 */
#include "rewards/reward_stand_in_module.h"

#include "framework/call_recorder.h"
#include "framework/templates/template_binding.h"
#include "network/login/player_login_checker.h"
#include "rewards/analytics/purchase_treasure_box_senders.h"
#include "rewards/announcement_facade.h"
#include "rewards/before_statement_pet_state_holder.h"
#include "rewards/daily_reward_facade.h"
#include "rewards/milestone_award_card_presenter.h"
#include "rewards/reward_initializers.h"
#include "rewards/reward_queue_commands.h"
#include "rewards/reward_room_setters.h"
#include "rewards/special_award_card_presenter.h"
#include "rewards/views/reward_stand_ins.h"
#include "rewards/views/room_reward_stand_in_views.h"
#include "tutorial/tutorial_services.h"
#include "ui/backkey/escape_observers.h"

namespace GameLogic::RewardSystem {

void RewardStandInModule::Load() {
  auto& k = *kernel_;
  // The loading's steps and facades.
  k.Bind<GetPlayerLoginAwardStateQueueCommand>().ToSelf().InSingletonScope();
  k.Bind<AnnouncementInitializer>().ToSelf().InSingletonScope();
  // The result statement's driver and the level-up.
  k.Bind<OpenAwardBoxHandler>().ToSelf().InSingletonScope();
  k.Bind<PetLevelUpPanelPresenter>().ToSelf().InSingletonScope();
  k.Bind<SkipPetLevelUpgradeHandler>().ToSelf().InSingletonScope();
  k.Bind<LevelAwardHandler>().ToSelf().InSingletonScope();
  k.Bind<BeforeStatementPetStateHolder>().ToSelf().InSingletonScope();
  // The reward features the pet room's procedure sets up and ticks.
  k.Bind<DailyRewardUISetter>().ToSelf().InSingletonScope();
  k.Bind<TreasureBoxPanelPresenter>().ToSelf().InSingletonScope();
  // Its claiming flag and close subscription live in the instance, so the scene must work with a
  // single one.
  k.Bind<AnnouncementSetter>().ToSelf().InSingletonScope();
  k.Bind<TreasureAwardAcquiredHandlerSwitcher>().ToSelf().InSingletonScope();
  k.Bind<AnnouncementContentPresenter>().ToSelf().InSingletonScope();
  // The views the room's canvas builder places.
  ToTemplate(k.Bind<DailyRewardPanelView>(), DailyRewardPanelViewTemplate()).InSingletonScope();
  ToTemplate(k.Bind<TodayDailyRewardView>(), TodayDailyRewardViewTemplate()).InSingletonScope();
  ToTemplate(k.Bind<AnnouncementView>(), AnnouncementViewTemplate()).InSingletonScope();
  ToTemplate(k.Bind<AnnouncementContentView>(), AnnouncementContentViewTemplate()).InSingletonScope();
  // What the back key closes: the board and the daily panel.
  k.Bind<AnnouncementFacade>().ToSelf().InSingletonScope();
  k.Bind<DailyRewardFacade>().ToSelf().InSingletonScope();
  BindPurchaseTreasureBoxAnalytics(k);
}

void RewardStandInModule::Update() {
  // The flag is tested first, so after the check has been made each update ends here without
  // touching the kernel.
  if (entryReported_ || !kernel_) return;
  if (!kernel_->Get<GameNetwork::PlayerLoginChecker>()->IsPlayerEnterScene()) return;
  // Set before the tutorial test, so the check is made once per module: a player still in the
  // tutorial at entry is not looked at again by this module.
  entryReported_ = true;
  if (!kernel_->Get<TutorialSystem::TutorialProgressChecker>()->IsPlayerCompletedPinBallGameTutorial())
    return;
  kernel_->Get<GameUI::DailyRewardEscapeObserver>()->DoNotNeedOpenDailyAwardPanel();
}

}  // namespace GameLogic::RewardSystem

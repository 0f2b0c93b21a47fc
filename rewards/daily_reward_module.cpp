/*
 * Binds the objects of the daily login reward, each as a singleton so that its users share one
 * instance. That sharing carries the claim: the command writes its answer to the temp holder and
 * the facade reads it from there. The two views are made from templates and receive their sound
 * player on activation.
 */
#include "rewards/daily_reward_module.h"

#include "framework/templates/template_binding.h"
#include "rewards/daily/daily_reward_panel.h"
#include "rewards/daily/daily_reward_records.h"
#include "rewards/daily_reward_facade.h"
#include "rewards/reward_queue_commands.h"
#include "rewards/treasure/store_item_lookups.h"
#include "rewards/views/daily_reward_views.h"
#include "ui/tips/give_sound_player.h"

namespace GameLogic::RewardSystem {

void DailyRewardModule::Load() {
  auto& k = *kernel_;
  k.Bind<DailyRewardFacade>().ToSelf().InSingletonScope();
  k.Bind<DailyRewardPanelDetailHandler>().ToSelf().InSingletonScope();
  k.Bind<DailyRewardPanelPresenter>().ToSelf().InSingletonScope();
  ToTemplate(k.Bind<IDailyRewardPanelView>(), DailyRewardPanelViewTemplate())
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, IDailyRewardPanelView& view) {
        // A reference dynamic_cast throws std::bad_cast on a mismatch, so the template has to
        // yield a DailyRewardPanelView.
        GameUI::GiveSoundPlayer(context, dynamic_cast<DailyRewardPanelView&>(view));
      });
  k.Bind<TodayDailyRewardUIDetailHandler>().ToSelf().InSingletonScope();
  k.Bind<TodayDailyRewardPresenter>().ToSelf().InSingletonScope();
  ToTemplate(k.Bind<ITodayDailyRewardView>(), TodayDailyRewardViewTemplate())
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, ITodayDailyRewardView& view) {
        // The same condition holds for the card's template and TodayDailyRewardView.
        GameUI::GiveSoundPlayer(context, dynamic_cast<TodayDailyRewardView&>(view));
      });
  k.Bind<LoginAwardToStoreItemConverter>().ToSelf().InSingletonScope();
  k.Bind<StoreItemTypeConverter>().ToSelf().InSingletonScope();
  // The facade marks days in the list from which the claim command picks its day, so both need
  // this one holder.
  k.Bind<DailyRewardStateHolder>().ToSelf().InSingletonScope();
  k.Bind<PlayerReceiveAwardTempHolder>().ToSelf().InSingletonScope();
  k.Bind<PlayerReceiveAwardQueuedCommand>().ToSelf().InSingletonScope();
  k.Bind<GetPlayerLoginAwardStateQueueCommand>().ToSelf().InSingletonScope();
  k.Bind<DailyRewardUISetter>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::RewardSystem

/*
 * Registers the season pass's objects with the scene's kernel, each as a singleton. Sharing
 * matters here: the award relay has one listener slot, so the setter and the sender must meet on
 * the same instance, and the award processors keep the award in progress in members between
 * callbacks. The two views come from templates and get their extra helpers in activation
 * callbacks.
 */
#include "rewards/season_pass_module.h"

#include "framework/templates/template_binding.h"
#include "rewards/reward_queue_commands.h"
#include "rewards/season_pass_award_command.h"
#include "rewards/seasonpass/season_pass_awards.h"
#include "rewards/seasonpass/season_pass_contents.h"
#include "rewards/seasonpass/season_pass_facade.h"
#include "rewards/seasonpass/season_pass_panel.h"
#include "rewards/seasonpass/season_pass_records.h"
#include "rewards/views/season_pass_views.h"
#include "slotgame/shell/screen_animator.h"
#include "ui/tips/give_sound_player.h"

namespace GameLogic::RewardSystem {

void SeasonPassModule::Load() {
  auto& k = *kernel_;
  ToTemplate(k.Bind<ISeasonPassView>(), SeasonPassViewTemplate())
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, ISeasonPassView& view) {
        // The callback receives the interface, so the template must carry a SeasonPassView: a
        // reference dynamic_cast throws std::bad_cast on another class.
        GameUI::GiveSoundPlayer(context, dynamic_cast<SeasonPassView&>(view));
      });
  k.Bind<SeasonPassPresenter>().ToSelf().InSingletonScope();
  k.Bind<SeasonPassContentBuilder>().ToSelf().InSingletonScope();
  k.Bind<SeasonPassContentEventTrigger>().ToSelf().InSingletonScope();
  k.Bind<SeasonPassPropertyDisplayer>().ToSelf().InSingletonScope();
  k.Bind<SeasonPassUpdater>().ToSelf().InSingletonScope();
  k.Bind<SeasonPassPanelHandler>().ToSelf().InSingletonScope();
  k.Bind<SeasonPassPurchaseHandler>().ToSelf().InSingletonScope();
  k.Bind<SeasonPassFacade>().ToSelf().InSingletonScope();
  ToTemplate(k.Bind<ISeasonPassConfirmDialogView>(), SeasonPassConfirmDialogViewTemplate())
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, ISeasonPassConfirmDialogView& dialog) {
        auto& view = dynamic_cast<SeasonPassConfirmDialogView&>(dialog);
        GameUI::GiveSoundPlayer(context, view);
        // Resolved at activation, so ScreenAnimator must be obtainable from this kernel by then.
        view.SetScreenAnimator(context.GetKernel().Get<GameSystem::ScreenAnimator>());
      });
  k.Bind<SeasonPassConfirmDialogPresenter>().ToSelf().InSingletonScope();
  k.Bind<GetSeasonPassInfoQueueCommand>().ToSelf().InSingletonScope();
  // The award relay, its processors and the setter that joins them; the house binds a class in its own
  // folder, so they are bound here rather than with the pet room's common awards.
  k.Bind<SeasonPassAwardCommandPattern>().ToSelf().InSingletonScope();
  k.Bind<SeasonPassAwardProcessor>().ToSelf().InSingletonScope();
  k.Bind<SeasonPassApparelAwardProcessor>().ToSelf().InSingletonScope();
  k.Bind<SeasonPassDrawAwardProcessor>().ToSelf().InSingletonScope();
  // The binding joins nothing by itself: awards reach the processor after SetUp has run on this
  // object.
  k.Bind<SeasonPassCommonAwardSetter>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::RewardSystem

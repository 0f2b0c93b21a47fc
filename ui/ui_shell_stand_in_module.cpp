/*
 * Fills the kernel with bindings for the loading bar, the tips and the debug view when Load runs.
 * Views are built from object templates, and presenters are bound to themselves as singletons. A
 * view that is needed both as a class and as an interface has two bindings that are given one
 * template object. Sound players are fetched in activation callbacks, not while the bindings are
 * being made.
 */
#include "ui/ui_shell_stand_in_module.h"

#include "framework/audio/audio_players.h"
#include "framework/templates/template_binding.h"
#include "shop/item_query_tip_view.h"
#include "ui/canvases/view_templates.h"
#include "ui/debug/ui_debug_view.h"
#include "ui/network/network_connection_setter.h"
#include "ui/tips/item_explanation_tip_view.h"
#include "ui/tips/item_tip_presenters.h"
#include "ui/tips/tip_presenters.h"
#include "ui/tips/tip_stand_in_views.h"
#include "ui/tips/tip_view_interfaces.h"
#include "ui/tips/tip_views.h"
#include "ui/widgets/count_models.h"
#include "ui/widgets/loading_bar.h"

namespace GameUI {

void UIShellStandInModule::Load() {
  auto& k = *kernel_;
  // Loading bar.
  k.Bind<LoadingBarPresenter>().ToSelf().InSingletonScope();
  // LoadingBarPresenter asks for its model with this tag. Without the condition, another class
  // wanting a ProgressModel could be given the bar's and move it.
  k.Bind<ProgressModel>().ToSelf().WhenTargetHas<LoadingBarModelTag>().InSingletonScope();
  // What the procedures take (a scene's container makes only what is bound).
  k.Bind<NetworkConnectionSetter>().ToSelf();
  {
    // One explanation tip, placed by the upper canvas and driven through its interface.
    const Engine::ObjectTemplate explanationTip = ItemExplanationTipViewTemplate();
    // Both bindings must receive this same local template; calling the template function once for
    // each would describe two separate tips.
    ToSameTemplate(k.Bind<ItemExplanationTipView>(), explanationTip)
        .InSingletonScope()
        .OnActivation([](Engine::DI::Context& context, ItemExplanationTipView& view) {
          view.SetGameSoundPlayer(context.GetKernel().Get<GameFramework::Audio::GameSoundPlayer>());
        });
    ToSameTemplate(k.Bind<IItemExplanationTipView>(), explanationTip).InSingletonScope();
    k.Bind<ItemExplanationTipViewPresenter>().ToSelf().InSingletonScope();
  }
  ToTemplate(k.Bind<IUnlockTipView>(), UnlockTipViewTemplate()).InSingletonScope();
  k.Bind<UnlockTipPresenter>().ToSelf().InSingletonScope();
  ToTemplate(k.Bind<IConfirmTipView>(), ConfirmTipViewTemplate()).InSingletonScope();
  k.Bind<ConfirmTipPresenter>().ToSelf().InSingletonScope();
  ToTemplate(k.Bind<UIDebugView>(), UIDebugViewTemplate())
      .InSingletonScope()
      .WhenTargetHas<Logging::AdsUIDebugView>();
  // One message box, placed by the upper canvas and driven through its interface.
  const Engine::ObjectTemplate simpleTip = SimpleTipViewTemplate();
  ToSameTemplate(k.Bind<SimpleTipView>(), simpleTip).InSingletonScope();
  ToSameTemplate(k.Bind<ISimpleTipView>(), simpleTip).InSingletonScope();
  k.Bind<SimpleTipViewPresenter>().ToSelf().InSingletonScope();
  // The buy question.
  ToTemplate(k.Bind<IItemQueryTipView>(), GameLogic::IAPSystem::ItemQueryTipViewTemplate())
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, IItemQueryTipView& view) {
        // The callback receives the interface, so the cast looks for the concrete view that takes
        // the sound player. Another implementation of the interface is left as it is.
        if (auto* tip = dynamic_cast<GameLogic::IAPSystem::ItemQueryTipView*>(&view))
          tip->SetGameSoundPlayer(context.GetKernel().Get<GameFramework::Audio::GameSoundPlayer>());
      });
  k.Bind<ItemQueryTipPresenter>().ToSelf().InSingletonScope();
}

}  // namespace GameUI

/*
 * Binds the main scene's shared UI services, with the view templates prepared in the constructor
 * and the bindings made in Load. Most services are singletons, so presenters and the classes that
 * use them meet on the same object. The hot-key opener is the one part chosen at compile time.
 * Views that play sounds receive their player on activation, through the container that creates
 * them.
 */
#include "ui/ui_system_module.h"

#include "framework/audio/audio_players.h"
#include "ui/allocation/allocation_tip_presenter.h"
#include "ui/allocation/allocation_tip_view.h"
#include "ui/canvases/view_templates.h"
#include "ui/currency/add_currency_handler.h"
#include "ui/currency/consume_currency.h"
#include "ui/currency/stack_sprite.h"
#include "ui/hotkeys/hot_key_commands.h"
#include "ui/hotkeys/hot_key_presenters.h"
#include "ui/hotkeys/hot_key_views.h"
#include "ui/network/network_connection_setter.h"
#include "ui/tips/item_tip_presenters.h"
#include "ui/tips/purchase_specify_tip_view.h"
#include "ui/tips/screen_frames.h"
#include "ui/tips/specify_tip_view.h"
#include "ui/widgets/count_models.h"
#include "ui/widgets/loading_bar.h"
#ifdef CATGAME_DEVELOPER_HOTKEYS
#include "ui/hotkeys/developer/developer_hot_key_commands.h"
#endif

namespace GameUI {

// Builds both hot-key opener templates whatever the build; Load later binds just one of them.
// Holding the templates as members lets two bindings refer to the same one.
UISystemModule::UISystemModule()
    : hotKeyUIView_(HotKeyUIViewTemplate()),
      openHotKeyButtonView_(WorkingHotKeyButtonViewTemplate()),
      doNotUsingHotKeyButtonView_(HotKeyButtonViewTemplate()),
      blackBoundaryView_(BlackBoundaryViewTemplate()),
      specifyTipView_(SpecifyTipViewTemplate()),
      purchaseSpecifyTipView_(PurchaseSpecifyTipViewTemplate()),
      allocationTipView_(AllocationTipViewTemplate()) {}

// UIShellStandInModule also binds LoadingBarPresenter, ProgressModel and NetworkConnectionSetter,
// so a kernel that loads both modules holds two bindings for each of them.
void UISystemModule::Load() {
  BindHotKeyButton_();
  kernel_->Bind<ConsumeCurrencyModel>().ToSelf().InSingletonScope();
  kernel_->Bind<ConsumeCurrencyPresenter>().ToSelf().InSingletonScope();
  kernel_->Bind<ConsumeCurrencyChecker>().ToSelf().InSingletonScope();
  ToTemplate(kernel_->Bind<HotKeyUIView>(), hotKeyUIView_).InSingletonScope();
  kernel_->Bind<HotKeyUIPresenter>().ToSelf().InSingletonScope();
  kernel_->Bind<HotKeyButtonPresenter>().ToSelf().InSingletonScope();
  ToTemplate(kernel_->Bind<BlackBoundaryView>(), blackBoundaryView_).InSingletonScope();
  // The loading sequence's bar; its view is the login pages'.
  kernel_->Bind<LoadingBarPresenter>().ToSelf().InSingletonScope();
  // The condition matches the tag in LoadingBarPresenter's Inject list, which keeps the bar's
  // maximum and current amount apart from other progress models.
  kernel_->Bind<ProgressModel>().ToSelf().WhenTargetHas<LoadingBarModelTag>().InSingletonScope();
  kernel_->Bind<NetworkConnectionSetter>().ToSelf().InSingletonScope();
  kernel_->Bind<StackCoinSpriteGetter>().ToSelf().InSingletonScope();
  kernel_->Bind<StackDiamondSpriteGetter>().ToSelf().InSingletonScope();
  kernel_->Bind<StackCoinSpriteSettingTable>().ToSelf().InSingletonScope();
  kernel_->Bind<StackDiamondSpriteSettingTable>().ToSelf().InSingletonScope();
  // A reference, not a copy: the class binding and the interface binding below must name the same
  // template to stand for one tip.
  const Engine::ObjectTemplate& specifyTip = specifyTipView_;
  ToSameTemplate(kernel_->Bind<SpecifyTipView>(), specifyTip)
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, SpecifyTipView& view) {
        // Runs when the view is activated, not during Load, so the sound player's own binding may
        // be added after this module's.
        view.SetGameSoundPlayer(context.GetKernel().Get<GameFramework::Audio::GameSoundPlayer>());
      });
  // Has no activation callback of its own; the sound player is set through the class binding
  // above.
  ToSameTemplate(kernel_->Bind<ISpecifyTipView>(), specifyTip).InSingletonScope();
  kernel_->Bind<SpecifyTipPresenter>().ToSelf().InSingletonScope();
  ToTemplate(kernel_->Bind<AllocationTipView>(), allocationTipView_)
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, AllocationTipView& view) {
        view.SetGameSoundPlayer(context.GetKernel().Get<GameFramework::Audio::GameSoundPlayer>());
      });
  kernel_->Bind<AllocationTipPresenter>().ToSelf().InSingletonScope();
  kernel_->Bind<AllocationTipModel>().ToSelf().InSingletonScope();
  // One exchange tip, placed by the upper canvas and driven through its interface.
  ToSameTemplate(kernel_->Bind<PurchaseSpecifyTipView>(), purchaseSpecifyTipView_)
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, PurchaseSpecifyTipView& view) {
        view.SetGameSoundPlayer(context.GetKernel().Get<GameFramework::Audio::GameSoundPlayer>());
      });
  // Uses the same member as the class binding above. A fresh template here would separate the tip
  // that is placed from the tip that is driven.
  ToSameTemplate(kernel_->Bind<IPurchaseSpecifyTipView>(), purchaseSpecifyTipView_).InSingletonScope();
  kernel_->Bind<PurchaseSpecifyTipPresenter>().ToSelf().InSingletonScope();
  // A new handler for each class that takes one: each granting feature has its own queue and handler
  // (the scene's container makes nothing it has no binding for).
  kernel_->Bind<AddCurrencyHandler>().ToSelf();
}

// The preprocessor keeps one branch, so this module binds IHotKeyButtonView once in either build.
// The branches also differ in their commands: without the macro the set is NoHotKeyCommands, with
// it BindDeveloperHotKeyCommands receives the kernel.
void UISystemModule::BindHotKeyButton_() {
#ifdef CATGAME_DEVELOPER_HOTKEYS
  BindUsingHotKey_();
  BindDeveloperHotKeyCommands(*kernel_);
#else
  BindDoNotUsingHotKey_();
  kernel_->Bind<IHotKeyCommandSet>().To<NoHotKeyCommands>().InSingletonScope();
#endif
}

void UISystemModule::BindDoNotUsingHotKey_() {
  ToTemplate(kernel_->Bind<IHotKeyButtonView>(), doNotUsingHotKeyButtonView_).InSingletonScope();
}

void UISystemModule::BindUsingHotKey_() {
  ToTemplate(kernel_->Bind<IHotKeyButtonView>(), openHotKeyButtonView_).InSingletonScope();
}

}  // namespace GameUI

/*
 * Binds what the login scene needs into its kernel in a single Load call, with each view made from
 * a template that can be swapped beforehand. DefaultTemplates supplies the starting set,
 * SetTemplates replaces it and Load reads it, so a swap has to come before Load. LoginProcedure is
 * the centre of the result: it takes the facade and the scene loader bound here.
 * CATGAME_DEVELOPER_HOTKEYS chooses between two sets of hot key bindings.
 */
#include "game/login_scene_module.h"

#include "engine/container/kernel.h"
#include "framework/toolkit/object_checker.h"
#include "game/procedures/login_procedure.h"
#include "network/analytics/analytics_bindings.h"
#include "network/binding/login_flow_process.h"
#include "network/login/create_account_initializer.h"
#include "network/login/game_version_getter.h"
#include "network/login/load_scene_handler.h"
#include "network/login/loading_scene_login_canvas_builder.h"
#include "network/login/local_login_confirm.h"
#include "network/login/login_page.h"
#include "network/login/login_scene_facade.h"
#include "network/login/play_login_audio_tool.h"
#include "network/login/update_application_version.h"
#include "network/weblinks/web_address_table.h"
#include "petslots/definitions/pet_slot_loaders.h"
#include "shop/store_goods_module.h"
#include "ui/canvases/game_canvas.h"
#include "ui/hotkeys/hot_key_commands.h"
#include "ui/hotkeys/hot_key_presenters.h"
#include "ui/hotkeys/hot_key_views.h"
#include "ui/tips/screen_frames.h"
#include "ui/tips/tip_presenters.h"
#include "ui/tips/tip_views.h"
#include "ui/widgets/count_models.h"
#include "ui/widgets/loading_bar.h"
#ifdef CATGAME_DEVELOPER_HOTKEYS
#include "ui/hotkeys/developer/developer_hot_key_commands.h"
#endif

namespace GameFramework {

using namespace GameNetwork;

// The constructor stores this set, so a module that gets no SetTemplates call binds these views.
// SetTemplates replaces the whole struct: to change one view, start from this result and assign
// that field, or the rest are default-made ObjectTemplates.
LoginSceneModule::Templates LoginSceneModule::DefaultTemplates() {
  Templates t;
  t.gameCanvas = GameUI::GameCanvasTemplate();
  t.gameCamera = GameUI::GameCameraTemplate();
  t.blackBoundaryView = LoginBlackBoundaryViewTemplate();
  t.loadingBarView = LoadingBarWithSceneLoaderTemplate();
  t.loginUIView = LoginPageViewTemplate();
  t.localLoginConfirmView = LocalLoginConfirmViewTemplate();
  t.simpleTipView = LoginSimpleTipViewTemplate();
  t.doNotUsingHotKeyButtonView = GameUI::HotKeyButtonViewTemplate();
  t.hotKeyUiView = GameUI::HotKeyUIViewTemplate();
  t.updateApplicationVersionView = UpdateApplicationVersionViewTemplate();
  return t;
}

void LoginSceneModule::BindDoNotUsingHotKey_() {
  ToTemplate(kernel_->Bind<GameUI::IHotKeyButtonView>(), templates_.doNotUsingHotKeyButtonView)
      .InSingletonScope();
}

void LoginSceneModule::Load() {
  auto& kernel = *kernel_;
  kernel.Bind<LoginProcedure>().ToSelf().InSingletonScope();
  kernel.Bind<LoadingSceneLoginCanvasBuilder>().ToSelf().InSingletonScope();
#ifdef CATGAME_DEVELOPER_HOTKEYS
  // In this branch the doNotUsingHotKeyButtonView template goes unread, even one given through
  // SetTemplates. The same switch picks the command set further down, so buttons and commands
  // change together.
  ToTemplate(kernel.Bind<GameUI::IHotKeyButtonView>(), GameUI::WorkingHotKeyButtonViewTemplate())
      .InSingletonScope();
#else
  BindDoNotUsingHotKey_();
#endif
  ToTemplate(kernel.Bind<GameUI::GameCanvas>(), templates_.gameCanvas).InSingletonScope();
  ToTemplate(kernel.Bind<GameUI::GameCamera>(), templates_.gameCamera).InSingletonScope();
  ToTemplate(kernel.Bind<GameUI::BlackBoundaryView>(), templates_.blackBoundaryView).InSingletonScope();

  // One object carries the scene loader and the loading bar; the login scene never opens the bar.
  ToSameTemplate(kernel.Bind<ILoadSceneHandler>(), templates_.loadingBarView).InSingletonScope();
  kernel.Bind<GameUI::LoadingBarPresenter>().ToSelf().InSingletonScope();
  // The condition ties this model to targets marked with LoadingBarModelTag; an unmarked request
  // for a ProgressModel is not met by this binding.
  kernel.Bind<GameUI::ProgressModel>()
      .ToSelf()
      .WhenTargetHas<GameUI::LoadingBarModelTag>()
      .InSingletonScope();
  // Must name the same template as the ILoadSceneHandler binding; a template of its own would
  // split the loader and the bar into two objects.
  ToSameTemplate(kernel.Bind<GameUI::ILoadingBarView>(), templates_.loadingBarView).InSingletonScope();

  kernel.Bind<LoginPagePresenter>().ToSelf().InSingletonScope();
  // The Apple button never shows in this build; the views play their sounds through the login objects.
  ToTemplate(kernel.Bind<ILoginPageView>(), templates_.loginUIView)
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, ILoginPageView& view) {
        // Runs when the view is activated, not during Load, so PlayLoginAudioTool, which this
        // method does not bind itself, must be in the kernel by then. A replacement view that is
        // not a LoginPageView fails the cast and gets no audio tool, but its Apple button is still
        // closed.
        if (auto* page = dynamic_cast<LoginPageView*>(&view))
          page->SetPlayLoginAudioTool(context.GetKernel().Get<PlayLoginAudioTool>());
        view.CloseAppleLoginButton();
      });

  kernel.Bind<GameVersionGetter>().ToSelf().InSingletonScope();
  kernel.Bind<LocalLoginConfirmPresenter>().ToSelf().InSingletonScope();
  ToTemplate(kernel.Bind<ILocalLoginConfirmView>(), templates_.localLoginConfirmView)
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, ILocalLoginConfirmView& view) {
        // A replacement dialog of another class is accepted too and simply goes without the audio
        // tool.
        if (auto* dialog = dynamic_cast<LocalLoginConfirmView*>(&view))
          dialog->SetPlayLoginAudioTool(context.GetKernel().Get<PlayLoginAudioTool>());
      });
  ToSameTemplate(kernel.Bind<GameUI::ISimpleTipView>(), templates_.simpleTipView).InSingletonScope();
  kernel.Bind<GameUI::SimpleTipViewPresenter>().ToSelf().InSingletonScope();
  kernel.Bind<GameUI::HotKeyButtonPresenter>().ToSelf().InSingletonScope();
  ToTemplate(kernel.Bind<GameUI::HotKeyUIView>(), templates_.hotKeyUiView).InSingletonScope();
  kernel.Bind<GameUI::LoginSceneHotKeyUIPresenter>().ToSelf().InSingletonScope();
#ifdef CATGAME_DEVELOPER_HOTKEYS
  GameUI::BindDeveloperLoginHotKeyCommands(kernel);
#else
  kernel.Bind<GameUI::IHotKeyCommandSet>().To<GameUI::NoHotKeyCommands>().InSingletonScope();
#endif

  // LoginProcedure sets this object up and listens to its login button, so other takers must share
  // the one instance.
  kernel.Bind<ILoginSceneFacade>().To<LoginSceneFacade>().InSingletonScope();
  kernel.Bind<CreateAccountInitializer>().ToSelf().InSingletonScope();
  kernel.Bind<FacebookLoginFlowProcess>().ToSelf().InSingletonScope();
  // Stays bound although the page's activation closes the Apple button; closing the button does
  // not take the flow out of the kernel.
  kernel.Bind<AppleLoginFlowProcess>().ToSelf().InSingletonScope();
  kernel.Bind<WebAddressTable>().ToSelf().InSingletonScope();
  kernel.Bind<WebAddressLoader>().ToSelf().InSingletonScope();
  kernel.Bind<GameLogic::PetSlotSystem::PetAwardCreditTable>().ToSelf().InSingletonScope();
  kernel.Bind<GameLogic::PetSlotSystem::PetAwardCreditLoader>().ToSelf().InSingletonScope();
  // The purchase counts' readers, which the login's default files build from it.
  GameLogic::IAPSystem::BindPurchaseLimitSettingTable(kernel, nullptr);

  ToTemplate(kernel.Bind<IUpdateApplicationVersionView>(), templates_.updateApplicationVersionView)
      .InSingletonScope();
  kernel.Bind<UpdateApplicationVersionPresenter>().ToSelf().InSingletonScope();
  kernel.Bind<UpdateApplicationVersionHandler>().ToSelf().InSingletonScope();

  BindLoginSceneAnalytics(kernel);
}

}  // namespace GameFramework

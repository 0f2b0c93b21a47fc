/*
 * Hooks the quit holder to the quit view and fills the kernel with the objects behind application
 * events. The views come from one trigger object, presenters and holders are bound beside them,
 * and the login-time, server-version and clock classes follow. SetApplicationEventTrigger has to
 * come before Load, which reads the stored template for its three view bindings.
 */
#include "game/application/application_quit.h"

#include "ads/ads_ui_presenter.h"
#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "network/account/application_pause_focus.h"
#include "network/holders/protocol_holders.h"
#include "network/login/player_login_checker.h"
#include "network/serverdata/client_login_time.h"
#include "network/serverdata/server_clock.h"
#include "network/serverdata/server_version.h"

namespace GameFramework {

void ApplicationQuitHolder::SetUp() {
  // The action captures this, so the subscription is kept in a member instead of being dropped at
  // the end of SetUp. Until SetUp has run, a quit event does not reach this holder.
  quitSubscription_ =
      applicationQuitPresenter_->RegisterOnApplicationQuitEvent([this] { OnApplicationQuitEvent(); });
}

Engine::ObjectTemplate ApplicationEventTriggerTemplate() {
  // Load binds each of these three views to the trigger, so a view added or removed here needs the
  // same change there.
  return Engine::ObjectTemplate("ApplicationEventTrigger", [](Engine::GameObject& o) {
    o.AddComponent<ApplicationQuitView>();
    o.AddComponent<GameNetwork::ApplicationPauseView>();
    o.AddComponent<GameNetwork::ApplicationFocusView>();
  });
}

// The three views share one template, so one trigger object carries them all.
void ApplicationEventModule::Load() {
  using namespace GameNetwork;
  ToSameTemplate(kernel_->Bind<ApplicationQuitView>(), applicationEventTrigger_).InSingletonScope();
  kernel_->Bind<ApplicationQuitPresenter>().ToSelf().InSingletonScope();
  kernel_->Bind<ApplicationQuitHolder>().ToSelf().InSingletonScope();
  kernel_->Bind<PlayerLogoutPassedTimeCalculator>().ToSelf().InSingletonScope();
  // The one binding in Load without a singleton scope, so users must not count on sharing a
  // PlayerLoginSaver.
  kernel_->Bind<PlayerLoginSaver>().ToSelf();
  ToSameTemplate(kernel_->Bind<ApplicationPauseView>(), applicationEventTrigger_).InSingletonScope();
  kernel_->Bind<ApplicationPausePresenter>().ToSelf().InSingletonScope();
  kernel_->Bind<ApplicationPauseHolder>().ToSelf().InSingletonScope();
  ToSameTemplate(kernel_->Bind<ApplicationFocusView>(), applicationEventTrigger_).InSingletonScope();
  kernel_->Bind<ApplicationFocusPresenter>().ToSelf().InSingletonScope();
  kernel_->Bind<ApplicationFocusHolder>().ToSelf().InSingletonScope();
  // Holder and reader are bound under their interfaces, so constructors must ask for those; the
  // temp reader below is bound under its own type.
  kernel_->Bind<IClientLoginTimeLocalTxtHolder>().To<ClientLoginTimeLocalTxtHolder>().InSingletonScope();
  kernel_->Bind<IClientLoginTimeLocalTxtReader>().To<ClientLoginTimeLocalTxtReader>().InSingletonScope();
  kernel_->Bind<ClientLoginTimeLocalTempReader>().ToSelf().InSingletonScope();
  kernel_->Bind<IClientLastUpdateTimeLocalTxtHolder>()
      .To<ClientLastUpdateTimeLocalTxtHolder>()
      .InSingletonScope();
  kernel_->Bind<IClientLastUpdateTimeLocalTxtReader>()
      .To<ClientLastUpdateTimeLocalTxtReader>()
      .InSingletonScope();
  kernel_->Bind<ClientLastUpdateTimeLocalTempReader>().ToSelf().InSingletonScope();
  kernel_->Bind<GetServerTimeTempHolder>().ToSelf().InSingletonScope();
  kernel_->Bind<ClientTimeTempHolder>().ToSelf().InSingletonScope();
  kernel_->Bind<GameDateTimeTempHolder>().ToSelf().InSingletonScope();
  kernel_->Bind<GetServerInfoProtocolHolder>().ToSelf().InSingletonScope();
  kernel_->Bind<ApplicationGettingCorrectTimeModel>().ToSelf().InSingletonScope();
  kernel_->Bind<ApplicationGettingCorrectTimePresenter>().ToSelf().InSingletonScope();
}

// The factories are defined here because the header only forward-declares PlayerLoginSaver, which
// the quit holder takes as a dependency.
ENGINE_DI_FACTORY(ApplicationQuitHolder)
ENGINE_DI_FACTORY(ApplicationQuitPresenter)

}  // namespace GameFramework

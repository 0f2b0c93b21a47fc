#include "network/loading/login_modules.h"

#include "engine/container/kernel.h"
#include "network/loading/loading_failure_reporter.h"
#include "network/login/login_presenter.h"

namespace GameNetwork {

void LoginControlModule::Load() {
  kernel_->Bind<ILoginPresenter>().To<LoginPresenter>().InSingletonScope();
  kernel_->Bind<AccountDefaultDataCreator>().ToSelf().InSingletonScope();
  kernel_->Bind<LoadingFailureReporter>().ToSelf().InSingletonScope();
}

void LoginCommandModule::Load() {
  kernel_->Bind<LoadLoginDataCompletedInitializer>().ToSelf().InSingletonScope();
  kernel_->Bind<InstantPlayRequestProcedure>().ToSelf().InSingletonScope();
  kernel_->Bind<PersistentDataRequestCommandsHandler>().ToSelf().InSingletonScope();
  kernel_->Bind<PlayerDataCommandBuilder>().ToSelf().InSingletonScope();
  kernel_->Bind<UpdatePlayerClientVersionProtocolQueueCommand>().ToSelf().InSingletonScope();
  kernel_->Bind<BetweenTutorialCameraSwitcher>().ToSelf().InSingletonScope();
  kernel_->Bind<BetweenTutorialTouchingSwitcher>().ToSelf().InSingletonScope();
  kernel_->Bind<TutorialDurationEscapeSwitcher>().ToSelf().InSingletonScope();
  kernel_->Bind<AfterTutorialFinishedActivator>().ToSelf().InSingletonScope();
  // Made for each consumer.
  kernel_->Bind<CompositeInstantPlayInitializer>().ToSelf();
}

}  // namespace GameNetwork

/*
 * Registers the login and loading classes with the scene's kernel, split over two modules. Most
 * bindings are singletons, so the classes that ask for one share a single instance and its state,
 * such as the set-up steps behind the download list. Load only records bindings, so their order
 * within a module does not express the order in which loading runs.
 */
#include "network/loading/login_modules.h"

#include "engine/container/kernel.h"
#include "network/loading/account_default_data_creator.h"
#include "network/loading/composite_instant_play_initializer.h"
#include "network/loading/instant_play_request_procedure.h"
#include "network/loading/load_login_data_completed_initializer.h"
#include "network/loading/loading_failure_reporter.h"
#include "network/loading/persistent_data_request_commands_handler.h"
#include "network/loading/player_data_command_builder.h"
#include "network/loading/tutorial_switchers.h"
#include "network/login/login_presenter.h"
#include "network/queued/queued_steps.h"
#include "network/serverdata/persistent_data_steps.h"

namespace GameNetwork {

void LoginControlModule::Load() {
  // Bound under the interface, so consumers ask for ILoginPresenter and not for the concrete
  // class.
  kernel_->Bind<ILoginPresenter>().To<LoginPresenter>().InSingletonScope();
  kernel_->Bind<AccountDefaultDataCreator>().ToSelf().InSingletonScope();
  // InstantPlayRequestProcedure, bound in the other module, depends on this one, so a container
  // that resolves the procedure must be able to find this binding too.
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
  // The download list's commands, which no module lists (the scene's container is strict).
  kernel_->Bind<GetStoreInfoPersistentDataCommand>().ToSelf().InSingletonScope();
  // A further cached reply needs a binding as well as an entry in both ForEachPersistentData_ and
  // GetSequenceCommands.
  kernel_->Bind<GetItemDescriptionPersistentDataCommand>().ToSelf().InSingletonScope();
  kernel_->Bind<GetLoginAwardTablePersistentDataCommand>().ToSelf().InSingletonScope();
  kernel_->Bind<GetSceneObjectDefineTablePersistentDataCommand>().ToSelf().InSingletonScope();
  kernel_->Bind<GetStoreGiftPackInfoPersistentDataCommand>().ToSelf().InSingletonScope();
  kernel_->Bind<GetSeasonPassDefinePersistentDataCommand>().ToSelf().InSingletonScope();
}

}  // namespace GameNetwork

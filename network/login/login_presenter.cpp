/*
 * Runs the loading as a chain of callbacks. SetUp registers two ends and executes the player-id
 * command; its end starts the check of the persistent-data state, whose completion leads to
 * RequestPlayerData_. That method fills the command queue, requests it and leaves the rest to
 * OnPlayerDataLoaded_. Each listener is in place before the work it waits for begins, and that
 * order has to be kept.
 */
#include "network/login/login_presenter.h"

#include "engine/container/factory.h"
#include "network/loading/account_default_data_creator.h"
#include "network/loading/instant_play_request_procedure.h"
#include "network/loading/load_login_data_completed_initializer.h"
#include "network/loading/loading_failure_reporter.h"
#include "network/loading/player_data_command_builder.h"
#include "network/login/check_login_data_page.h"
#include "network/queued/queued_steps.h"
#include "network/serverdata/persistent_data_command_builder.h"
#include "network/serverdata/server_clock.h"

namespace GameNetwork {

LoginPresenter::LoginPresenter(
    std::shared_ptr<InstantPlayRequestProcedure> instantPlayRequesterProcedure,
    std::shared_ptr<LoadLoginDataCompletedInitializer> loadLoginDataCompletedInitializer,
    std::shared_ptr<AccountDefaultDataCreator> accountDefaultDataCreator,
    std::shared_ptr<QueuedCommandSequenceTrigger> queuedCommandSequenceTrigger,
    std::shared_ptr<PersistentDataCommandBuilder> persistentDataCommandBuilder,
    std::shared_ptr<PlayerDataCommandBuilder> playerDataCommandBuilder,
    std::shared_ptr<CheckLoginDataPagePresenter> checkLoginDataPagePresenter,
    std::shared_ptr<GetServerTimeQueueCommand> getServerTimeQueueCommand,
    std::shared_ptr<GetPlayerIDQueueCommand> getPlayerIdQueueCommand,
    std::shared_ptr<LoadingFailureReporter> failureReporter)
    : instantPlayRequesterProcedure_(std::move(instantPlayRequesterProcedure)),
      loadLoginDataCompletedInitializer_(std::move(loadLoginDataCompletedInitializer)),
      accountDefaultDataCreator_(std::move(accountDefaultDataCreator)),
      queuedCommandSequenceTrigger_(std::move(queuedCommandSequenceTrigger)),
      persistentDataCommandBuilder_(std::move(persistentDataCommandBuilder)),
      playerDataCommandBuilder_(std::move(playerDataCommandBuilder)),
      checkLoginDataPagePresenter_(std::move(checkLoginDataPagePresenter)),
      getServerTimeQueueCommand_(std::move(getServerTimeQueueCommand)),
      getPlayerIdQueueCommand_(std::move(getPlayerIdQueueCommand)),
      failureReporter_(std::move(failureReporter)) {}

LoginPresenter::~LoginPresenter() = default;

void LoginPresenter::SetUp() {
  accountDefaultDataCreator_->CreateDefaultDataAfterCheck();
  instantPlayRequesterProcedure_->SetUp();
  // Registered before the player-id command runs, because that command's end triggers the state
  // check that this completion belongs to.
  persistentDataComplete_ = instantPlayRequesterProcedure_->RegisterOnLoadingPersistentDataComplete(
      [this] { RequestPlayerData_(); });
  playerIdEnd_ = getPlayerIdQueueCommand_->RegisterOnEndOfExecuted(
      [this] { instantPlayRequesterProcedure_->CheckPersistentDataDownloadState_(); });
  // Both listeners above must exist by now; with the call placed first, an end raised at once
  // would find nobody listening.
  getPlayerIdQueueCommand_->Execute();
  playerDataCommandBuilder_->SetUp();
}

void LoginPresenter::RequestPlayerData_() {
  checkLoginDataPagePresenter_->ShowHintObject();
  // Registered ahead of Request, so that the end of even a short queue is seen.
  sequenceEnd_ = queuedCommandSequenceTrigger_->RegisterOnEndEvent([this] { OnPlayerDataLoaded_(); });
  // The append order is persistent data, then player data, then the server time.
  queuedCommandSequenceTrigger_->AppendRequestCommands(persistentDataCommandBuilder_->GetSequenceCommands());
  queuedCommandSequenceTrigger_->AppendRequestCommands(playerDataCommandBuilder_->GetSequenceCommands());
  queuedCommandSequenceTrigger_->AppendRequestCommand(getServerTimeQueueCommand_);
  // Only the request itself runs inside the reporter; the appends above are outside it.
  failureReporter_->Run([this] { queuedCommandSequenceTrigger_->Request(); });
}

void LoginPresenter::OnPlayerDataLoaded_() {
  // The completion step runs while the check page is still up; the page is hidden only once this
  // call has returned.
  loadLoginDataCompletedInitializer_->OnLoadingGameCompleted();
  checkLoginDataPagePresenter_->Hide();
}

ENGINE_DI_FACTORY(LoginPresenter)

}  // namespace GameNetwork

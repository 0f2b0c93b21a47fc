/*
 * Decides whether the cached definitions can be read at once or must be downloaded, and brings
 * both paths to the same completion event. A request with stale replies waits for a click on the
 * confirmation panel; one without reads the files and queues just the steps whose read failed.
 * Downloads run through the command trigger, whose events drive the loading bar and the
 * completion. The guarded parts run inside the failure reporter, which ends them on a
 * ShippedCopyException.
 */
#include "network/loading/instant_play_request_procedure.h"

#include "engine/container/factory.h"
#include "network/loading/loading_failure_reporter.h"
#include "network/loading/persistent_data_request_commands_handler.h"
#include "network/login/download_confirm.h"
#include "network/serverdata/server_version.h"
#include "ui/widgets/loading_bar.h"

namespace GameNetwork {

namespace {
// Shown for any number of stale replies.
constexpr const char* kDownloadCapacityText = "(1.0MB)";
}  // namespace

InstantPlayRequestProcedure::InstantPlayRequestProcedure(
    std::shared_ptr<GameUI::LoadingBarPresenter> loadingBarPresenter,
    std::shared_ptr<QueuedCommandSequenceTrigger> trigger,
    std::shared_ptr<PersistentDataRequestCommandsHandler> handler,
    std::shared_ptr<DownloadConfirmPresenter> downloadConfirmPresenter,
    std::shared_ptr<IClientLastUpdateTimeLocalTxtHolder> clientLastUpdateTime,
    std::shared_ptr<RecordServerVersionTool> recordServerVersionTool,
    std::shared_ptr<LoadingFailureReporter> failureReporter)
    : loadingBarPresenter_(std::move(loadingBarPresenter)),
      trigger_(std::move(trigger)),
      persistentDataRequestCommandsHandler_(std::move(handler)),
      downloadConfirmPresenter_(std::move(downloadConfirmPresenter)),
      clientLastUpdateTimeLocalTxtHolder_(std::move(clientLastUpdateTime)),
      recordServerVersionTool_(std::move(recordServerVersionTool)),
      failureReporter_(std::move(failureReporter)) {}

InstantPlayRequestProcedure::~InstantPlayRequestProcedure() = default;

void InstantPlayRequestProcedure::SetUp() { persistentDataRequestCommandsHandler_->SetUp(); }

Engine::Subscription InstantPlayRequestProcedure::RegisterOnLoadingPersistentDataComplete(
    std::function<void()> action) {
  return onEnterCompleteEvent_.Register(std::move(action));
}

void InstantPlayRequestProcedure::CheckPersistentDataDownloadState_() {
  if (persistentDataRequestCommandsHandler_->GetNeedUpdateCommandAmount_() > 0) {
    downloadConfirmPresenter_->SetDownloadCapacityText(kDownloadCapacityText);
    // Registered before Show, so a click has a handler from the moment the panel appears; loading
    // then waits for that click.
    downloadClick_ =
        downloadConfirmPresenter_->RegisterOnDownloadButtonClickEvent([this] { OnDownloadButtonClick_(); });
    downloadConfirmPresenter_->Show();
    return;
  }
  // The count above and this read look at the files separately. If all seven load, the list is
  // empty and loading completes at once; if one fails in between, a list of that one step runs
  // without opening the bar.
  failureReporter_->Run([this] {
    auto vanished = persistentDataRequestCommandsHandler_->LoadPersistentDataFromFile();
    if (vanished.empty()) {
      OnPersistentDataReady_();
    } else {
      RunDownload_(vanished, false);
    }
  });
}

void InstantPlayRequestProcedure::OnDownloadButtonClick_() {
  downloadConfirmPresenter_->Hide();
  ProcessPersistentDataDownload_();
}

void InstantPlayRequestProcedure::ProcessPersistentDataDownload_() {
  loadingBarPresenter_->SetUp();
  loadingBarPresenter_->Open();
  RunDownload_(persistentDataRequestCommandsHandler_->GetSequenceCommands(), true);
}

void InstantPlayRequestProcedure::RunDownload_(const std::vector<std::shared_ptr<BaseQueuedCommand>>& steps,
                                               bool showProgress) {
  // A silent run registers an empty handler, so triggerExecute_ no longer holds a bar handler from
  // an earlier run.
  triggerExecute_ = trigger_->RegisterOnExecuteEvent(showProgress ? std::function<void()>([this] {
    loadingBarPresenter_->SetRemainAmount(trigger_->GetRemainCommandsAmount());
  })
                                                                  : std::function<void()>([] {}));
  trigger_->AppendRequestCommands(steps);
  // The end event gets its own Run, since the one around Request covers only what is thrown before
  // Request returns.
  triggerEnd_ =
      trigger_->RegisterOnEndEvent([this] { failureReporter_->Run([this] { OnPersistentDataReady_(); }); });
  // Read after the append, so the new steps are counted, and before Request, so the bar has its
  // maximum when execution starts.
  if (showProgress) loadingBarPresenter_->SetMaxAmount(trigger_->GetRemainCommandsAmount());
  failureReporter_->Run([this] { trigger_->Request(); });
}

// Both paths end here. The version is written first, so a listener that starts the next stage
// finds it in place; if the write throws, the listener is not called.
void InstantPlayRequestProcedure::OnPersistentDataReady_() {
  clientLastUpdateTimeLocalTxtHolder_->WriteCurrentDataVersion(
      recordServerVersionTool_->GetServerDataVersion());
  onEnterCompleteEvent_.Invoke();
}

ENGINE_DI_FACTORY(InstantPlayRequestProcedure)

}  // namespace GameNetwork

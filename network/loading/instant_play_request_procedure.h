#pragma once
// Brings the seven cached server definitions up to date after GetPlayerID: asks the player before a
// download and shows the download on the loading bar; reads fresh replies at once.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "network/queued/queued_command_sequence_trigger.h"

namespace GameUI {
class LoadingBarPresenter;
}  // namespace GameUI

namespace GameNetwork {

class DownloadConfirmPresenter;
class IClientLastUpdateTimeLocalTxtHolder;
class PersistentDataRequestCommandsHandler;
class RecordServerVersionTool;

class LoadingFailureReporter;

class InstantPlayRequestProcedure {
 public:
  using Inject =
      Engine::DI::Deps<GameUI::LoadingBarPresenter, QueuedCommandSequenceTrigger,
                       PersistentDataRequestCommandsHandler, DownloadConfirmPresenter,
                       IClientLastUpdateTimeLocalTxtHolder, RecordServerVersionTool, LoadingFailureReporter>;
  InstantPlayRequestProcedure(std::shared_ptr<GameUI::LoadingBarPresenter> loadingBarPresenter,
                              std::shared_ptr<QueuedCommandSequenceTrigger> trigger,
                              std::shared_ptr<PersistentDataRequestCommandsHandler> handler,
                              std::shared_ptr<DownloadConfirmPresenter> downloadConfirmPresenter,
                              std::shared_ptr<IClientLastUpdateTimeLocalTxtHolder> clientLastUpdateTime,
                              std::shared_ptr<RecordServerVersionTool> recordServerVersionTool,
                              std::shared_ptr<LoadingFailureReporter> failureReporter);
  ~InstantPlayRequestProcedure();
  void SetUp();
  // Run once the definitions are in their holders and the client data version is written.
  Engine::Subscription RegisterOnLoadingPersistentDataComplete(std::function<void()> action);
  // Asks for the download when a reply is stale; otherwise reads all of them at once.
  void CheckPersistentDataDownloadState_();
  void Request() { CheckPersistentDataDownloadState_(); }
  // The download without the confirmation.
  void ProcessPersistentDataDownload_();

 private:
  void OnDownloadButtonClick_();
  void RunDownload_(const std::vector<std::shared_ptr<BaseQueuedCommand>>& steps, bool showProgress);
  void OnPersistentDataReady_();

  std::shared_ptr<GameUI::LoadingBarPresenter> loadingBarPresenter_;
  std::shared_ptr<QueuedCommandSequenceTrigger> trigger_;
  std::shared_ptr<PersistentDataRequestCommandsHandler> persistentDataRequestCommandsHandler_;
  std::shared_ptr<DownloadConfirmPresenter> downloadConfirmPresenter_;
  std::shared_ptr<IClientLastUpdateTimeLocalTxtHolder> clientLastUpdateTimeLocalTxtHolder_;
  std::shared_ptr<RecordServerVersionTool> recordServerVersionTool_;
  std::shared_ptr<LoadingFailureReporter> failureReporter_;
  Engine::SingleListener<> onEnterCompleteEvent_;
  Engine::Subscription downloadClick_;
  Engine::Subscription triggerExecute_;
  Engine::Subscription triggerEnd_;
};
ENGINE_DI_FACTORY_DECL(InstantPlayRequestProcedure)

}  // namespace GameNetwork

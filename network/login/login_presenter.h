#pragma once
// Starts the main scene's loading: default records, GetPlayerID, the server definitions, the 22-step
// player-data sequence, then the loading end.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
// The container needs the complete types of the whole graph.
#include "network/loading/account_default_data_creator.h"
#include "network/loading/instant_play_request_procedure.h"
#include "network/loading/load_login_data_completed_initializer.h"
#include "network/loading/player_data_command_builder.h"
#include "network/login/check_login_data_page.h"
#include "network/queued/queued_command_sequence_trigger.h"
#include "network/queued/queued_steps.h"
#include "network/serverdata/persistent_data_command_builder.h"
#include "network/serverdata/server_clock.h"

namespace GameNetwork {

class LoadingFailureReporter;

// What the network procedure starts.
class ILoginPresenter {
 public:
  virtual ~ILoginPresenter() = default;
  // Once, from the network procedure's set-up.
  virtual void SetUp() = 0;
};

class LoginPresenter : public ILoginPresenter {
 public:
  using Inject =
      Engine::DI::Deps<InstantPlayRequestProcedure, LoadLoginDataCompletedInitializer,
                       AccountDefaultDataCreator, QueuedCommandSequenceTrigger, PersistentDataCommandBuilder,
                       PlayerDataCommandBuilder, CheckLoginDataPagePresenter, GetServerTimeQueueCommand,
                       GetPlayerIDQueueCommand, LoadingFailureReporter>;
  LoginPresenter(std::shared_ptr<InstantPlayRequestProcedure> instantPlayRequesterProcedure,
                 std::shared_ptr<LoadLoginDataCompletedInitializer> loadLoginDataCompletedInitializer,
                 std::shared_ptr<AccountDefaultDataCreator> accountDefaultDataCreator,
                 std::shared_ptr<QueuedCommandSequenceTrigger> queuedCommandSequenceTrigger,
                 std::shared_ptr<PersistentDataCommandBuilder> persistentDataCommandBuilder,
                 std::shared_ptr<PlayerDataCommandBuilder> playerDataCommandBuilder,
                 std::shared_ptr<CheckLoginDataPagePresenter> checkLoginDataPagePresenter,
                 std::shared_ptr<GetServerTimeQueueCommand> getServerTimeQueueCommand,
                 std::shared_ptr<GetPlayerIDQueueCommand> getPlayerIdQueueCommand,
                 std::shared_ptr<LoadingFailureReporter> failureReporter);
  ~LoginPresenter();
  void SetUp() override;

 private:
  void RequestPlayerData_();
  void OnPlayerDataLoaded_();

  std::shared_ptr<InstantPlayRequestProcedure> instantPlayRequesterProcedure_;
  std::shared_ptr<LoadLoginDataCompletedInitializer> loadLoginDataCompletedInitializer_;
  std::shared_ptr<AccountDefaultDataCreator> accountDefaultDataCreator_;
  std::shared_ptr<QueuedCommandSequenceTrigger> queuedCommandSequenceTrigger_;
  std::shared_ptr<PersistentDataCommandBuilder> persistentDataCommandBuilder_;
  std::shared_ptr<PlayerDataCommandBuilder> playerDataCommandBuilder_;
  std::shared_ptr<CheckLoginDataPagePresenter> checkLoginDataPagePresenter_;
  std::shared_ptr<GetServerTimeQueueCommand> getServerTimeQueueCommand_;
  std::shared_ptr<GetPlayerIDQueueCommand> getPlayerIdQueueCommand_;
  std::shared_ptr<LoadingFailureReporter> failureReporter_;
  Engine::Subscription persistentDataComplete_;
  Engine::Subscription playerIdEnd_;
  Engine::Subscription sequenceEnd_;
};
ENGINE_DI_FACTORY_DECL(LoginPresenter)

}  // namespace GameNetwork

/*
 * Declares the interface through which loading is started and the class that carries it out.
 * LoginPresenter is driven by SetUp alone; its two private methods are entered from callbacks. The
 * collaborators arrive through the constructor as shared pointers, and three subscription members
 * carry the registrations from one stage to the next.
 */
#pragma once
// Starts the main scene's loading: default records, GetPlayerID, the server definitions, the 22-step
// player-data sequence, then the loading end.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameNetwork {

// Forward declarations are enough because this header uses these classes only as template
// arguments; the source file includes the definitions.
class AccountDefaultDataCreator;
class CheckLoginDataPagePresenter;
class GetPlayerIDQueueCommand;
class GetServerTimeQueueCommand;
class InstantPlayRequestProcedure;
class LoadLoginDataCompletedInitializer;
class PersistentDataCommandBuilder;
class PlayerDataCommandBuilder;
class QueuedCommandSequenceTrigger;

class LoadingFailureReporter;

// What the network procedure starts.
class ILoginPresenter {
 public:
  virtual ~ILoginPresenter() = default;
  // Once, from the network procedure's set-up.
  virtual void SetUp() = 0;
};

// The registered callbacks capture this, so the object has to stay alive while a stage can still
// end.
class LoginPresenter : public ILoginPresenter {
 public:
  using Inject =
      Engine::DI::Deps<InstantPlayRequestProcedure, LoadLoginDataCompletedInitializer,
                       AccountDefaultDataCreator, QueuedCommandSequenceTrigger, PersistentDataCommandBuilder,
                       PlayerDataCommandBuilder, CheckLoginDataPagePresenter, GetServerTimeQueueCommand,
                       GetPlayerIDQueueCommand, LoadingFailureReporter>;
  // The parameters follow the types in Inject, in the same order; a new dependency needs an entry
  // in both.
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
  // Entered when the persistent data is complete; puts the remaining commands behind a single end
  // event.
  void RequestPlayerData_();
  void OnPlayerDataLoaded_();

  std::shared_ptr<InstantPlayRequestProcedure> instantPlayRequesterProcedure_;
  std::shared_ptr<LoadLoginDataCompletedInitializer> loadLoginDataCompletedInitializer_;
  std::shared_ptr<AccountDefaultDataCreator> accountDefaultDataCreator_;
  std::shared_ptr<QueuedCommandSequenceTrigger> queuedCommandSequenceTrigger_;
  std::shared_ptr<PersistentDataCommandBuilder> persistentDataCommandBuilder_;
  std::shared_ptr<PlayerDataCommandBuilder> playerDataCommandBuilder_;
  std::shared_ptr<CheckLoginDataPagePresenter> checkLoginDataPagePresenter_;
  // Goes through the queue as its last command, while the player-id command below is executed on
  // its own in SetUp.
  std::shared_ptr<GetServerTimeQueueCommand> getServerTimeQueueCommand_;
  std::shared_ptr<GetPlayerIDQueueCommand> getPlayerIdQueueCommand_;
  std::shared_ptr<LoadingFailureReporter> failureReporter_;
  // The three handles are members because the registrations must outlast the methods that make
  // them.
  Engine::Subscription persistentDataComplete_;
  Engine::Subscription playerIdEnd_;
  Engine::Subscription sequenceEnd_;
};
ENGINE_DI_FACTORY_DECL(LoginPresenter)

}  // namespace GameNetwork

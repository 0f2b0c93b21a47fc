/*
 * Declares queue commands that differ in how they end. The request commands derive from
 * DeferredQueuedCommand and finish from inside their reply callback, while the status check
 * derives from BaseQueuedCommand because it has no answer to wait for. They pass data on through
 * shared holders and the parser, not through return values, so the commands and the readers must
 * be given the same instances.
 */
#pragma once
// The achievements' request steps: the quest steps, the all-time quest intimacy and spending, each kept in
// its holder when the answer arrives (the step ends then); and the status check, which ends at once.
#include <memory>

#include "engine/container/deps.h"
#include "network/queued/base_queued_command.h"

namespace GameNetwork {
// Forward declarations are enough because the classes below hold only shared pointers to these
// types; the .cpp file includes the full definitions it calls into.
class AccountInfo;
class GetPlayerQuestProgressCommand;
class GetPurchaseInfoProtocolCommand;
class GetQuestIntimacyCommand;
}  // namespace GameNetwork

namespace GameLogic::AchievementSystem {

// A change in one of these classes does not force users of this header to include its definition.
class AchievementProgressParser;
class AchievementStatusChecker;
class GetPlayerQuestProgressHolder;
class GetPurchaseInfoProtocolHolder;
class QuestIntimacyProtocolHolder;

// "GetPlayerQuestProgress": the steps go to the holder and to the parser.
class GetPlayerQuestCommand : public GameNetwork::DeferredQueuedCommand {
 public:
  using Inject = Engine::DI::Deps<GameNetwork::GetPlayerQuestProgressCommand, GameNetwork::AccountInfo,
                                  GetPlayerQuestProgressHolder, AchievementProgressParser>;
  // The parameter order must match the Inject list above, since the container fills the
  // constructor from it. The same holds for the other commands here.
  GetPlayerQuestCommand(std::shared_ptr<GameNetwork::GetPlayerQuestProgressCommand> command,
                        std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
                        std::shared_ptr<GetPlayerQuestProgressHolder> holder,
                        std::shared_ptr<AchievementProgressParser> parser)
      : command_(std::move(command)),
        accountInfo_(std::move(accountInfo)),
        holder_(std::move(holder)),
        parser_(std::move(parser)) {}
  // Ends only when the reply arrives, after both the holder and the parser have been given the
  // steps.
  void ExecuteCommand() override;

 private:
  std::shared_ptr<GameNetwork::GetPlayerQuestProgressCommand> command_;
  // Supplies the player id text that goes into the request, read at the time the command runs and
  // not when it is built.
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  // Outlives this command when shared: the module makes the command anew per owner but the holder
  // once.
  std::shared_ptr<GetPlayerQuestProgressHolder> holder_;
  std::shared_ptr<AchievementProgressParser> parser_;
};
// Declares the factory that the .cpp file defines; a new command needs both macros.
ENGINE_DI_FACTORY_DECL(GetPlayerQuestCommand)

// "Player/GetQuestIntimacy": the all-time total.
class GetQuestIntimacyQueueCommand : public GameNetwork::DeferredQueuedCommand {
 public:
  using Inject = Engine::DI::Deps<GameNetwork::GetQuestIntimacyCommand, GameNetwork::AccountInfo,
                                  QuestIntimacyProtocolHolder>;
  GetQuestIntimacyQueueCommand(std::shared_ptr<GameNetwork::GetQuestIntimacyCommand> command,
                               std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
                               std::shared_ptr<QuestIntimacyProtocolHolder> holder)
      : command_(std::move(command)), accountInfo_(std::move(accountInfo)), holder_(std::move(holder)) {}
  // Stores the total before ending the step, so a step queued behind it can read the new value.
  void ExecuteCommand() override;

 private:
  std::shared_ptr<GameNetwork::GetQuestIntimacyCommand> command_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  // Bound in AchievementLoginModule, not with the other holders of this header in
  // AchievementProgressModule.
  std::shared_ptr<QuestIntimacyProtocolHolder> holder_;
};
ENGINE_DI_FACTORY_DECL(GetQuestIntimacyQueueCommand)

// "Player/GetPurchaseInfo": the coins and diamonds spent in all time.
class GetPurchaseInfoQueueCommand : public GameNetwork::DeferredQueuedCommand {
 public:
  using Inject = Engine::DI::Deps<GameNetwork::GetPurchaseInfoProtocolCommand, GameNetwork::AccountInfo,
                                  GetPurchaseInfoProtocolHolder>;
  GetPurchaseInfoQueueCommand(std::shared_ptr<GameNetwork::GetPurchaseInfoProtocolCommand> command,
                              std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
                              std::shared_ptr<GetPurchaseInfoProtocolHolder> holder)
      : command_(std::move(command)), accountInfo_(std::move(accountInfo)), holder_(std::move(holder)) {}
  // This command is bound as one shared instance, so a second run assigns a new
  // answerSubscription_ over the one from the run before.
  void ExecuteCommand() override;

 private:
  std::shared_ptr<GameNetwork::GetPurchaseInfoProtocolCommand> command_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  // Receives two separate values from one reply, the accumulated credits as the coin amount and
  // the accumulated diamonds as the diamond amount.
  std::shared_ptr<GetPurchaseInfoProtocolHolder> holder_;
};
ENGINE_DI_FACTORY_DECL(GetPurchaseInfoQueueCommand)

// The status check over the last quest steps held; ends as soon as it has run.
class CheckAchievementStatusCommand : public GameNetwork::BaseQueuedCommand {
 public:
  using Inject =
      Engine::DI::Deps<GetPlayerQuestProgressHolder, AchievementProgressParser, AchievementStatusChecker>;
  CheckAchievementStatusCommand(std::shared_ptr<GetPlayerQuestProgressHolder> holder,
                                std::shared_ptr<AchievementProgressParser> parser,
                                std::shared_ptr<AchievementStatusChecker> checker)
      : holder_(std::move(holder)), parser_(std::move(parser)), checker_(std::move(checker)) {}
  // Does its work in the call itself, without a subscription or an End_ call of its own.
  void ExecuteCommand() override;

 private:
  // Only read here; GetPlayerQuestCommand fills it.
  std::shared_ptr<GetPlayerQuestProgressHolder> holder_;
  std::shared_ptr<AchievementProgressParser> parser_;
  std::shared_ptr<AchievementStatusChecker> checker_;
};
ENGINE_DI_FACTORY_DECL(CheckAchievementStatusCommand)

}  // namespace GameLogic::AchievementSystem

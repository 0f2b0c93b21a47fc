#pragma once
// The queued step that adds a cat's intimacy gain to the quest intimacy: the server answers the new all-time
// total, and the same gain is added to today's record.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameNetwork {
class AccountInfo;
class AddQuestIntimacyCommand;
}  // namespace GameNetwork

namespace GameLogic::AchievementSystem {

class IDailyGainIntimacyRecordLocalTxtHolder;
class QuestIntimacyProtocolHolder;

class IAddQuestIntimacyQueueCommand {
 public:
  virtual ~IAddQuestIntimacyQueueCommand() = default;
  // Runs the step; the end action runs once its work is done.
  virtual void Execute() = 0;
  // The action run at the end of the step, replacing the earlier one.
  virtual Engine::Subscription RegisterOnEndOfExecuted(std::function<void()> action) = 0;
  // The gain the next execution sends.
  virtual void SetIntimacy(int intimacy) = 0;
};

// "Player/AddQuestIntimacy"; the step ends when the answer has arrived.
class AddQuestIntimacyQueueCommand : public IAddQuestIntimacyQueueCommand {
 public:
  using Inject = Engine::DI::Deps<GameNetwork::AddQuestIntimacyCommand, GameNetwork::AccountInfo,
                                  QuestIntimacyProtocolHolder, IDailyGainIntimacyRecordLocalTxtHolder>;
  AddQuestIntimacyQueueCommand(std::shared_ptr<GameNetwork::AddQuestIntimacyCommand> command,
                               std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
                               std::shared_ptr<QuestIntimacyProtocolHolder> questIntimacyProtocolHolder,
                               std::shared_ptr<IDailyGainIntimacyRecordLocalTxtHolder> dailyGainIntimacy)
      : command_(std::move(command)),
        accountInfo_(std::move(accountInfo)),
        questIntimacyProtocolHolder_(std::move(questIntimacyProtocolHolder)),
        dailyGainIntimacyRecordLocalTxtHolder_(std::move(dailyGainIntimacy)) {}
  void SetIntimacy(int intimacy) override { intimacy_ = intimacy; }
  Engine::Subscription RegisterOnEndOfExecuted(std::function<void()> action) override {
    return onEndOfExecuted_.Register(std::move(action));
  }
  // A negative gain is sent as 0: the total is unsigned.
  void Execute() override;

 private:
  std::shared_ptr<GameNetwork::AddQuestIntimacyCommand> command_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  std::shared_ptr<QuestIntimacyProtocolHolder> questIntimacyProtocolHolder_;
  std::shared_ptr<IDailyGainIntimacyRecordLocalTxtHolder> dailyGainIntimacyRecordLocalTxtHolder_;
  int intimacy_ = 0;
  Engine::SingleListener<> onEndOfExecuted_;
  Engine::Subscription answer_;
};
ENGINE_DI_FACTORY_DECL(AddQuestIntimacyQueueCommand)

}  // namespace GameLogic::AchievementSystem

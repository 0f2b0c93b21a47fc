#pragma once
// The queued step that sends the season-pass experience a cat's intimacy gain brings.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameNetwork {
class AccountInfo;
class AddPassEXPCommand;
}  // namespace GameNetwork

namespace GameLogic::RewardSystem {

class SeasonPassInfoProtocolHolder;

class IAddPassEXPQueueCommand {
 public:
  virtual ~IAddPassEXPQueueCommand() = default;
  // Runs the step; the end action runs once its work is done.
  virtual void Execute() = 0;
  // The action run at the end of the step, replacing the earlier one.
  virtual Engine::Subscription RegisterOnEndOfExecuted(std::function<void()> action) = 0;
  // The experience the next execution sends.
  virtual void SetAddExpAmount(int amount) = 0;
};

// Sends "Player/AddPassEXP"; the reply replaces the held pass state before the step ends.
class AddPassEXPQueueCommand : public IAddPassEXPQueueCommand {
 public:
  using Inject = Engine::DI::Deps<GameNetwork::AddPassEXPCommand, GameNetwork::AccountInfo,
                                  SeasonPassInfoProtocolHolder>;
  AddPassEXPQueueCommand(std::shared_ptr<GameNetwork::AddPassEXPCommand> command,
                         std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
                         std::shared_ptr<SeasonPassInfoProtocolHolder> seasonPassInfoProtocolHolder);
  void SetAddExpAmount(int amount) override { amount_ = amount; }
  Engine::Subscription RegisterOnEndOfExecuted(std::function<void()> action) override {
    return onEndOfExecuted_.Register(std::move(action));
  }
  void Execute() override;

 private:
  std::shared_ptr<GameNetwork::AddPassEXPCommand> command_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  std::shared_ptr<SeasonPassInfoProtocolHolder> seasonPassInfoProtocolHolder_;
  Engine::SingleListener<> onEndOfExecuted_;
  Engine::Subscription answer_;
  int amount_ = 0;
};
ENGINE_DI_FACTORY_DECL(AddPassEXPQueueCommand)

}  // namespace GameLogic::RewardSystem

#pragma once
// The queued step that sends the season-pass experience a cat's intimacy gain brings.
#include <functional>
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "framework/call_recorder.h"

namespace GameLogic::RewardSystem {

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

// Stand-in: records the amount and ends at once, so the sequence goes on.
class AddPassEXPQueueCommand : public IAddPassEXPQueueCommand {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit AddPassEXPQueueCommand(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : recorder_(std::move(recorder)) {}
  void SetAddExpAmount(int amount) override { amount_ = amount; }
  Engine::Subscription RegisterOnEndOfExecuted(std::function<void()> action) override {
    return onEndOfExecuted_.Register(std::move(action));
  }
  void Execute() override {
    recorder_->Record("AddPassEXPQueueCommand.Execute(" + std::to_string(amount_) + ")");
    onEndOfExecuted_.Invoke();
  }

 private:
  std::shared_ptr<GameFramework::CallRecorder> recorder_;
  Engine::SingleListener<> onEndOfExecuted_;
  int amount_ = 0;
};
ENGINE_DI_FACTORY_DECL(AddPassEXPQueueCommand)

}  // namespace GameLogic::RewardSystem

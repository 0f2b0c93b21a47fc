#pragma once
// The queued step that sends the season-pass experience a cat's intimacy gain brings.
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"
#include "network/queued/base_queued_command.h"

namespace GameLogic::RewardSystem {

class IAddPassEXPQueueCommand : public GameNetwork::DeferredQueuedCommand {
 public:
  // The experience the next execution sends.
  virtual void SetAddExpAmount(int amount) = 0;
};

// Stand-in until the season pass lands: records the amount and ends at once, so the sequence goes on.
class AddPassEXPQueueCommand : public IAddPassEXPQueueCommand {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit AddPassEXPQueueCommand(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : recorder_(std::move(recorder)) {}
  void SetAddExpAmount(int amount) override { amount_ = amount; }
  void ExecuteCommand() override {
    recorder_->Record("AddPassEXPQueueCommand.ExecuteCommand(" + std::to_string(amount_) + ")");
    End_();
  }

 private:
  std::shared_ptr<GameFramework::CallRecorder> recorder_;
  int amount_ = 0;
};

}  // namespace GameLogic::RewardSystem

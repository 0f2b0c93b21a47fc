#pragma once
// The queued step that sends a cat's intimacy gain to the quest record.
#include <functional>
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "framework/call_recorder.h"

namespace GameLogic::AchievementSystem {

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

// Stand-in: records the gain and ends at once, so the sequence goes on.
class AddQuestIntimacyQueueCommand : public IAddQuestIntimacyQueueCommand {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit AddQuestIntimacyQueueCommand(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : recorder_(std::move(recorder)) {}
  void SetIntimacy(int intimacy) override { intimacy_ = intimacy; }
  Engine::Subscription RegisterOnEndOfExecuted(std::function<void()> action) override {
    return onEndOfExecuted_.Register(std::move(action));
  }
  void Execute() override {
    recorder_->Record("AddQuestIntimacyQueueCommand.Execute(" + std::to_string(intimacy_) + ")");
    onEndOfExecuted_.Invoke();
  }

 private:
  std::shared_ptr<GameFramework::CallRecorder> recorder_;
  Engine::SingleListener<> onEndOfExecuted_;
  int intimacy_ = 0;
};
ENGINE_DI_FACTORY_DECL(AddQuestIntimacyQueueCommand)

}  // namespace GameLogic::AchievementSystem

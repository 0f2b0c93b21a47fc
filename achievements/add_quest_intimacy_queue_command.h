#pragma once
// The queued step that sends a cat's intimacy gain to the quest record.
#include <functional>
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"

namespace GameLogic::AchievementSystem {

class IAddQuestIntimacyQueueCommand {
 public:
  virtual ~IAddQuestIntimacyQueueCommand() = default;
  // Runs the step; the end action runs once its work is done.
  virtual void Execute() = 0;
  // The action run at the end of the step, replacing the earlier one.
  virtual void RegisterOnEndOfExecuted(std::function<void()> action) = 0;
  // The gain the next execution sends.
  virtual void SetIntimacy(int intimacy) = 0;
};

// Stand-in until achievements land: records the gain and ends at once, so the sequence goes on.
class AddQuestIntimacyQueueCommand : public IAddQuestIntimacyQueueCommand {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit AddQuestIntimacyQueueCommand(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : recorder_(std::move(recorder)) {}
  void SetIntimacy(int intimacy) override { intimacy_ = intimacy; }
  void RegisterOnEndOfExecuted(std::function<void()> action) override {
    onEndOfExecuted_ = action ? std::move(action) : [] {};
  }
  void Execute() override {
    recorder_->Record("AddQuestIntimacyQueueCommand.Execute(" + std::to_string(intimacy_) + ")");
    std::function<void()> end = onEndOfExecuted_;
    end();
  }

 private:
  std::shared_ptr<GameFramework::CallRecorder> recorder_;
  std::function<void()> onEndOfExecuted_ = [] {};
  int intimacy_ = 0;
};

}  // namespace GameLogic::AchievementSystem

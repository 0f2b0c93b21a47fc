#pragma once
// The queued step that sends a cat's intimacy gain to the quest record.
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"
#include "network/queued/base_queued_command.h"

namespace GameLogic::AchievementSystem {

class IAddQuestIntimacyQueueCommand : public GameNetwork::DeferredQueuedCommand {
 public:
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
  void ExecuteCommand() override {
    recorder_->Record("AddQuestIntimacyQueueCommand.ExecuteCommand(" + std::to_string(intimacy_) + ")");
    End_();
  }

 private:
  std::shared_ptr<GameFramework::CallRecorder> recorder_;
  int intimacy_ = 0;
};

}  // namespace GameLogic::AchievementSystem

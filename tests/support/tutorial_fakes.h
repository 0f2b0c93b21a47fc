#pragma once
// Fakes of the tutorial's classes that other features call: each records its calls as "<Class>.<Operation>".
#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/subscription.h"
#include "support/call_recorder.h"
#include "support/fakes.h"
#include "tutorial/analytics/tutorial_section_senders.h"
#include "tutorial/tutorial_services.h"

namespace TestSupport {

class FakeTutorialChecker : public TestSupport::Fake<GameLogic::TutorialSystem::TutorialChecker> {
 public:
  using Fake::Fake;
  void CheckToStart(GameLogic::TutorialSystem::TutorialSection section) override {
    Note_("CheckToStart(" + std::to_string(static_cast<int>(section)) + ")");
  }
};

// The tutorial's analytics sender: records what it would report.
class FakeTutorialSectionSender : public GameLogic::TutorialSystem::ITutorialSectionSender {
 public:
  explicit FakeTutorialSectionSender(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : recorder_(std::move(recorder)) {}
  void SendTutorialStart() override { recorder_->Record("TutorialSectionSender.SendTutorialStart"); }
  void SendTutorialFinished() override { recorder_->Record("TutorialSectionSender.SendTutorialFinished"); }

 private:
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
};

}  // namespace TestSupport

#pragma once
// Fakes of the tutorial's classes that other features call: each records its calls as "<Class>.<Operation>".
#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/subscription.h"
#include "support/fakes.h"
#include "tutorial/tutorial_services.h"

namespace TestSupport {

class FakeTutorialChecker : public TestSupport::Fake<GameLogic::TutorialSystem::TutorialChecker> {
 public:
  using Fake::Fake;
  void CheckToStart(GameLogic::TutorialSystem::TutorialSection section) override {
    Note_("CheckToStart(" + std::to_string(static_cast<int>(section)) + ")");
  }
};

}  // namespace TestSupport

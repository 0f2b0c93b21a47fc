// The achievements' stand-ins record what the rest of the game asks of them; the status request and the
// quest-intimacy step end at once, so what waits on them goes on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "achievements/achievement_status.h"
#include "achievements/add_quest_intimacy_queue_command.h"
#include "framework/call_recorder.h"

namespace {

using Strings = std::vector<std::string>;
namespace Achievements = GameLogic::AchievementSystem;

TEST(AchievementStandIns, RecordTheirCallsAndEndWhatTheyStart) {
  auto recorder = std::make_shared<GameFramework::CallRecorder>();
  int ends = 0;
  Achievements::CheckAchievementStatusCommandTrigger trigger(recorder);
  trigger.RegisterOnEnd([&] { ++ends; });
  trigger.Request();
  Achievements::AchievementStatusChecker(recorder).CheckNotify();
  Achievements::AddQuestIntimacyQueueCommand step(recorder);
  auto end = step.RegisterOnEndOfExecuted([&] { ++ends; });
  step.SetIntimacy(50);
  step.Execute();
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(recorder->Calls(),
            (Strings{"CheckAchievementStatusCommandTrigger.Request", "AchievementStatusChecker.CheckNotify",
                     "AddQuestIntimacyQueueCommand.Execute(50)"}));
}

}  // namespace

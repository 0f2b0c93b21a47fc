/*
 * Checks a trigger that runs an action after a delay counted in the runtime's scaled time. Time
 * moves only through Step, and the fixture collects the names of the actions that ran, so a test
 * can tell which request survived a new request, Dispose or destruction of the trigger.
 */
#include "framework/timer/delay_event_trigger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.h"

using GameFramework::Timer::DelayEventTrigger;

namespace {

struct DelayFixture : ::testing::Test {
  Engine::Runtime runtime{nullptr, 1};
  std::vector<std::string> ran;
  std::function<void()> Record(std::string name) {
    // The callable copies the name but keeps a pointer to the fixture, so it must not run after
    // the fixture is gone.
    return [this, name] { ran.push_back(name); };
  }
};

}  // namespace

TEST_F(DelayFixture, PreemptingRequestRunsOnlyTheSecondActionAfterItsFullDelay) {
  DelayEventTrigger trigger(runtime);
  trigger.TriggerPreemptDelayEvent(Record("first"), 1.0f);
  runtime.Step(0.5f);
  trigger.TriggerPreemptDelayEvent(Record("second"), 1.0f);
  runtime.Step(0.5f);  // the first wait would end here
  EXPECT_TRUE(ran.empty());
  EXPECT_TRUE(trigger.IsWaiting());
  // The second request has waited 0.5 + 0.4 = 0.9 here, still short of its 1.0.
  runtime.Step(0.4f);
  EXPECT_TRUE(ran.empty());
  runtime.Step(0.1f);
  EXPECT_EQ(ran, (std::vector<std::string>{"second"}));
  EXPECT_FALSE(trigger.IsWaiting());
  runtime.Step(5.0f);
  EXPECT_EQ(ran.size(), 1u);
}

TEST_F(DelayFixture, DisposeCancelsButKeepsTheWaitingFlag) {
  DelayEventTrigger trigger(runtime);
  trigger.SetTriggerEvent(Record("a"));
  trigger.SetDelayDuration(0.2f);
  trigger.Play();
  trigger.Dispose();
  // IsWaiting stays true after Dispose, so it does not prove that an action is still to come.
  EXPECT_TRUE(trigger.IsWaiting());
  runtime.Step(1.0f);
  EXPECT_TRUE(ran.empty());
}

TEST_F(DelayFixture, PlayTwiceRunsTwiceAndFollowsTheTimeScale) {
  DelayEventTrigger trigger(runtime);
  trigger.SetTriggerEvent(Record("a"));
  trigger.SetDelayDuration(0.5f);
  trigger.Play();
  // Unlike a preempting request, a second Play leaves the first one pending, so both actions run
  // at 0.5.
  trigger.Play();
  runtime.GetTime().SetTimeScale(0.0f);
  runtime.Step(1.0f);
  EXPECT_TRUE(ran.empty());
  runtime.GetTime().SetTimeScale(1.0f);
  runtime.Step(0.5f);
  EXPECT_EQ(ran.size(), 2u);
}

TEST_F(DelayFixture, DestroyedTriggerLeavesNoTimerBehind) {
  {
    DelayEventTrigger trigger(runtime);
    trigger.TriggerPreemptDelayEvent(Record("a"), 0.1f);
  }
  runtime.Step(1.0f);
  EXPECT_TRUE(ran.empty());
}

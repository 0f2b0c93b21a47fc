/*
 * Tests the timers that advance through AddTime: a simple interval timer, a chain whose events are
 * delays after one another, a scheduler whose events are times from a common start, and a
 * stopwatch. The shared concerns are time left over when one long update covers several events,
 * repeating cycles, stopping from inside an action, and configurations that would repeat without
 * using up time. Initial puts a finished timer back to its beginning.
 */
#include "framework/timer/timers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/exceptions.h"

using namespace GameFramework::Timer;

TEST(SimpleTimer, RepeatingFiresPerWholeIntervalAndCarriesOver) {
  SimpleTimer timer;
  int fired = 0;
  timer.SetIntervalTime(1.0f);
  timer.SetIntervalEvent([&] { ++fired; });
  timer.SetRepeat(true);
  // 2.5 holds two whole intervals. The remaining 0.5 is kept, so another 0.5 completes the third.
  timer.AddTime(2.5f);
  EXPECT_EQ(fired, 2);
  EXPECT_FLOAT_EQ(timer.GetPassedTime(), 0.5f);
  timer.AddTime(0.5f);
  EXPECT_EQ(fired, 3);
  EXPECT_FALSE(timer.ReachTargetTime());
}

TEST(SimpleTimer, OneShotFiresOnceUntilInitial) {
  SimpleTimer timer;
  int fired = 0;
  timer.SetIntervalTime(1.0f);
  timer.SetIntervalEvent([&] { ++fired; });
  // Without repeat the surplus counts for nothing: 2.5 spans two intervals but the event fires
  // once.
  timer.AddTime(2.5f);
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(timer.ReachTargetTime());
  timer.AddTime(5.0f);
  EXPECT_EQ(fired, 1);
  timer.Initial();
  EXPECT_FALSE(timer.ReachTargetTime());
  timer.AddTime(1.0f);
  EXPECT_EQ(fired, 2);
}

TEST(SimpleTimer, NegativeDeltaAndStoppedTimerChangeNothing) {
  SimpleTimer timer;
  int fired = 0;
  timer.SetIntervalTime(1.0f);
  timer.SetIntervalEvent([&] { ++fired; });
  timer.AddTime(0.5f);
  // A negative delta is ignored, not subtracted, so the passed time stays at 0.5.
  timer.AddTime(-3.0f);
  EXPECT_FLOAT_EQ(timer.GetPassedTime(), 0.5f);
  timer.Stop();
  timer.AddTime(1.0f);
  EXPECT_EQ(fired, 0);
  timer.Start();
  // The 1.0 added while stopped was dropped but the earlier 0.5 was kept, so 0.5 + 0.5 reaches the
  // interval.
  timer.AddTime(0.5f);
  EXPECT_EQ(fired, 1);
}

TEST(SimpleTimer, RepeatingWithoutIntervalRaisesInsteadOfLoopingForever) {
  SimpleTimer timer;
  timer.SetRepeat(true);
  // No interval was set, so each repeat would use up no time and the loop could not end.
  EXPECT_THROW(timer.AddTime(0.1f), GameFramework::InvalidOperationException);
}

namespace {

// Callables made by Add point back to this object. Tests declare the log before the timer that
// stores them, so it is destroyed after the timer.
struct Log {
  std::vector<std::string> lines;
  std::function<void()> Add(std::string text) {
    return [this, text] { lines.push_back(text); };
  }
};

std::shared_ptr<TimerEvent> At(float time, std::function<void()> action) {
  return std::make_shared<TimerEvent>(time, std::move(action));
}

}  // namespace

TEST(TimeEventChain, RunsEventsAsDelaysFromThePreviousOne) {
  Log log;
  TimeEventChain chain;
  chain.AddTimeEvent(At(1.0f, log.Add("a")));
  chain.AddTimeEvent(At(0.5f, log.Add("b")));
  chain.RegisterAllEventTriggeredEvent(log.Add("end"));
  chain.Initial();
  // The first event uses 1.0 of the 1.2. The second needs 0.5 after that, so it is due at 1.5 in
  // total.
  chain.AddTime(1.2f);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"a"}));
  chain.AddTime(0.3f);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"a", "b", "end"}));
  chain.AddTime(10.0f);  // not repeating: done
  EXPECT_EQ(log.lines.size(), 3u);
  chain.Initial();
  // After Initial one update of 1.5 covers both delays, and the end action runs again as well.
  chain.AddTime(1.5f);
  EXPECT_EQ(log.lines.size(), 6u);
}

TEST(TimeEventChain, RepeatingChainStartsNextCycleInSameUpdate) {
  Log log;
  TimeEventChain chain;
  chain.AddTimeEvent(At(1.0f, log.Add("a")));
  chain.RegisterAllEventTriggeredEvent(log.Add("end"));
  chain.SetRepeat(true);
  // Two cycles of 1.0 fit into 2.5 and leave 0.5 for the next one.
  chain.AddTime(2.5f);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"a", "end", "a", "end"}));
  EXPECT_FLOAT_EQ(chain.GetPassedTime(), 0.5f);
}

TEST(TimeEventChain, RepeatFlagIsReadBeforeTheEndAction) {
  Log log;
  TimeEventChain chain;
  chain.AddTimeEvent(At(1.0f, log.Add("a")));
  chain.RegisterAllEventTriggeredEvent([&] {
    chain.SetRepeat(false);
    log.lines.push_back("end");
  });
  chain.SetRepeat(true);
  // 3.0 would cover three cycles, so the missing third one shows that clearing the flag did take
  // effect.
  chain.AddTime(3.0f);
  // The first end ran with repeat still set, so a second cycle ran before the flag took effect.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"a", "end", "a", "end"}));
}

TEST(TimeEventChain, StopFromAnActionEndsThatUpdate) {
  Log log;
  TimeEventChain chain;
  chain.AddTimeEvent(At(1.0f, [&] {
    log.lines.push_back("a");
    // Stopping here uses up 1.0 of the 5.0 and keeps 4.0. The update must check for the stop after
    // each action, or b would follow at once.
    chain.Stop();
  }));
  chain.AddTimeEvent(At(1.0f, log.Add("b")));
  chain.RegisterAllEventTriggeredEvent(log.Add("end"));
  chain.AddTime(5.0f);  // one long frame covers both delays
  EXPECT_EQ(log.lines, (std::vector<std::string>{"a"}));
  chain.AddTime(5.0f);  // stopped: ignored
  EXPECT_EQ(log.lines, (std::vector<std::string>{"a"}));
  chain.Start();
  chain.AddTime(0.0f);  // the time left over from the long frame covers b
  EXPECT_EQ(log.lines, (std::vector<std::string>{"a", "b", "end"}));
}

TEST(TimeEventChain, StopFromTheEndActionEndsARepeat) {
  Log log;
  TimeEventChain chain;
  chain.AddTimeEvent(At(1.0f, log.Add("a")));
  chain.RegisterAllEventTriggeredEvent([&] {
    log.lines.push_back("end");
    // Without a check after the end action, the 2.0 still left would run further cycles in this
    // update.
    chain.Stop();
  });
  chain.SetRepeat(true);
  chain.AddTime(3.0f);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"a", "end"}));
  chain.Start();
  chain.AddTime(0.0f);  // the next cycle goes on from the time left
  EXPECT_EQ(log.lines, (std::vector<std::string>{"a", "end", "a", "end"}));
}

TEST(TimeEventChain, EmptyChainAndZeroLengthRepeatRaise) {
  TimeEventChain empty;
  // A chain without events raises even when it does not repeat.
  EXPECT_THROW(empty.AddTime(0.1f), GameFramework::ArgumentOutOfRangeException);

  TimeEventChain zero;
  zero.AddTimeEvent(At(0.0f, [] {}));
  zero.SetRepeat(true);
  // All delays add up to 0, so repeating would never consume the time and has to be refused.
  EXPECT_THROW(zero.AddTime(0.1f), GameFramework::InvalidOperationException);
}

TEST(TimeEventScheduler, DueEventsRunInListOrderThenAllTriggered) {
  Log log;
  TimeEventScheduler scheduler;
  scheduler.AddTimeEvent(At(1.0f, log.Add("1")));
  scheduler.AddTimeEvent(At(2.0f, log.Add("2")));
  scheduler.AddTimeEvent(At(0.5f, log.Add("0.5")));
  scheduler.RegisterAllEventTriggeredEvent(log.Add("all"));
  // One update covers all three times. They fire in the order they were added, so 0.5 comes last.
  scheduler.AddTime(3.0f);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"1", "2", "0.5", "all"}));
  scheduler.AddTime(3.0f);
  EXPECT_EQ(log.lines.size(), 4u);
  scheduler.Initial();
  // 0.6 reaches only the event at 0.5, although it was added last; the events at 1.0 and 2.0 ahead
  // of it must not block it.
  scheduler.AddTime(0.6f);
  EXPECT_EQ(log.lines.back(), "0.5");
}

TEST(TimeEventScheduler, RepeatingSchedulerCyclesByItsLastTime) {
  Log log;
  TimeEventScheduler scheduler;
  scheduler.AddTimeEvent(At(0.5f, log.Add("a")));
  scheduler.AddTimeEvent(At(1.0f, log.Add("b")));
  scheduler.RegisterAllEventTriggeredEvent(log.Add("all"));
  scheduler.SetRepeat(true);
  // The last time, 1.0, is the cycle length: 2.6 gives two full cycles and leaves 0.6, which is
  // past a at 0.5 but short of b.
  scheduler.AddTime(2.6f);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"a", "b", "all", "a", "b", "all", "a"}));
  EXPECT_FLOAT_EQ(scheduler.GetPassedTime(), 0.6f);
}

TEST(TimeEventScheduler, EventWithoutActionStillCompletesTheList) {
  Log log;
  TimeEventScheduler scheduler;
  // An event with a null action must still be marked as done, or the list would never count as
  // complete.
  scheduler.AddTimeEvent(std::make_shared<TimerEvent>(0.5f, nullptr));
  scheduler.RegisterAllEventTriggeredEvent(log.Add("all"));
  scheduler.AddTime(1.0f);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"all"}));
}

TEST(Stopwatch, CountsOnlyWhileRunning) {
  Stopwatch watch;
  // Time added before Start or after Stop is not counted, so only the middle 1.0 remains.
  watch.AddTime(1.0f);
  watch.Start();
  watch.AddTime(1.0f);
  watch.Stop();
  watch.AddTime(1.0f);
  EXPECT_FLOAT_EQ(watch.Elapsed(), 1.0f);
  watch.Reset();
  EXPECT_FALSE(watch.IsRunning());
  EXPECT_FLOAT_EQ(watch.Elapsed(), 0.0f);
}

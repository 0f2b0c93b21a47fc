/*
 * Covers a counter that reports each decrement and signals its end once, an alarm that fires in
 * cycles, and a wrapper that uses a shared alarm to run one action after a delay. The alarm may
 * outlive the wrapper or serve several of them, so the later tests check that a destroyed wrapper
 * takes away only its own listener.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/timer/alarm.h"
#include "framework/timer/count_down_trigger.h"

using namespace GameFramework::Timer;

TEST(CountDownTrigger, EndEventRunsOnceThenCountKeepsFalling) {
  CountDownTrigger trigger;
  std::vector<int> counts;
  int ends = 0;
  auto countSubscription = trigger.RegisterOnCountDownEvent([&](int count) { counts.push_back(count); });
  auto endSubscription = trigger.RegisterOnCountDownEndEvent([&] { ++ends; });
  trigger.SetTriggerCount(2);
  trigger.CountDown();
  trigger.CountDown();
  trigger.CountDown();
  EXPECT_EQ(counts, (std::vector<int>{1, 0, -1}));
  EXPECT_EQ(ends, 1);
  // Initial restores the count set earlier, 2, and lets the end event run once more.
  trigger.Initial();
  EXPECT_EQ(trigger.GetCurrentCount(), 2);
  trigger.CountDown();
  trigger.CountDown();
  EXPECT_EQ(ends, 2);
}

TEST(CountDownTrigger, FreshTriggerEndsAtFirstCountDown) {
  CountDownTrigger trigger;
  int last = 99, ends = 0;
  auto countSubscription = trigger.RegisterOnCountDownEvent([&](int count) { last = count; });
  auto endSubscription = trigger.RegisterOnCountDownEndEvent([&] { ++ends; });
  trigger.CountDown();
  // A trigger without a set count starts at 0, so the first step goes to -1 and still ends. A test
  // for exactly zero after the decrement would miss this case.
  EXPECT_EQ(last, -1);
  EXPECT_EQ(ends, 1);
}

TEST(Alarm, FirstUpdateFiresAtOnceThenCyclesWithoutCarryOver) {
  Alarm alarm;
  int fired = 0;
  alarm.SetCountDownDuration(1.0f);
  auto timeUpSubscription = alarm.RegisterTimeUpEvent([&] { ++fired; });
  // Setting the duration does not begin a full wait, so even 0.1 is enough to fire. Only then does
  // the remaining time become 1.0.
  alarm.UpdateTimer(0.1f);
  EXPECT_EQ(fired, 1);
  EXPECT_FLOAT_EQ(alarm.GetRemainingDuration(), 1.0f);
  alarm.UpdateTimer(1.5f);  // the 0.5 beyond is dropped
  EXPECT_EQ(fired, 2);
  EXPECT_FLOAT_EQ(alarm.GetRemainingDuration(), 1.0f);
}

TEST(ActionOfAlarm, RunsActionOnceAfterStartAndNotAfterStop) {
  auto alarm = std::make_shared<Alarm>();
  ActionOfAlarm delayed(alarm);
  int ran = 0;
  delayed.SetActionWithAlarm([&] { ++ran; }, 1.0f);
  // Starting the countdown arms a full wait, unlike the bare alarm above: 0.6 is too short, and
  // 0.6 + 0.6 = 1.2 passes the 1.0.
  delayed.StartCountDown();
  delayed.CountDownAlarm(0.6f);
  EXPECT_EQ(ran, 0);
  delayed.CountDownAlarm(0.6f);
  EXPECT_EQ(ran, 1);
  delayed.CountDownAlarm(1.0f);  // the alarm cycles, the action does not run again
  EXPECT_EQ(ran, 1);

  delayed.StartCountDown();
  delayed.CountDownAlarm(0.5f);
  delayed.Stop();
  delayed.CountDownAlarm(0.5f);
  EXPECT_EQ(ran, 1);
}

TEST(ActionOfAlarm, AlarmOutlivingItNoLongerCallsBack) {
  auto alarm = std::make_shared<Alarm>();
  {
    ActionOfAlarm delayed(alarm);
    delayed.SetActionWithAlarm([] {}, 1.0f);
    delayed.StartCountDown();
  }
  alarm->UpdateTimer(2.0f);  // must not touch the destroyed object
  SUCCEED();
}

TEST(ActionOfAlarm, OneGoneLeavesTheAlarmsNewerListenerInPlace) {
  auto alarm = std::make_shared<Alarm>();
  auto earlier = std::make_unique<ActionOfAlarm>(alarm);
  earlier->SetActionWithAlarm([] {}, 1.0f);
  ActionOfAlarm later(alarm);
  int ran = 0;
  later.SetActionWithAlarm([&] { ++ran; }, 1.0f);
  later.StartCountDown();
  // Both wrappers use the same alarm and the later one registered last. Removing whatever listener
  // is current would silence the wrong wrapper and leave ran at 0.
  earlier.reset();
  later.CountDownAlarm(1.0f);
  EXPECT_EQ(ran, 1);
}

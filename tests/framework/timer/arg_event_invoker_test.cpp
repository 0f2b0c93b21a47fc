/*
 * Checks an invoker that calls a function with a stored argument once its delay has passed, where
 * time advances only through OnUpdate.
 */
#include "framework/timer/arg_event_invoker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using GameFramework::Timer::ArgEventInvoker;

TEST(ArgEventInvoker, RunsWithParameterForEachRepeatAndReusesFinishedEvents) {
  ArgEventInvoker<std::string> invoker;
  std::vector<std::string> seen;
  auto record = [&](const std::string& s) { seen.push_back(s); };
  auto twice = invoker.Invoke(record, "x", 1.0f, 2);
  invoker.OnUpdate(1.0f);
  invoker.OnUpdate(0.5f);
  invoker.OnUpdate(0.5f);
  // The first update covers one period and the two halves cover the second. Both repeats are then
  // used up, so this update adds nothing.
  invoker.OnUpdate(1.0f);
  EXPECT_EQ(seen, (std::vector<std::string>{"x", "x"}));
  EXPECT_TRUE(twice->IsTriggered());
  EXPECT_EQ(invoker.Invoke(record, "y", 0.0f), twice);  // finished: reused

  auto cancelled = invoker.Invoke(record, "z", 5.0f);
  cancelled->Cancel();
  // A cancelled event has not finished, so it is not handed out again and a different one comes
  // back.
  EXPECT_NE(invoker.Invoke(record, "w", 5.0f), cancelled);
}

TEST(ArgEventInvoker, InactiveInvokerDoesNotAdvance) {
  ArgEventInvoker<int> invoker;
  int sum = 0;
  invoker.Invoke([&](const int& v) { sum += v; }, 3, 0.5f, 1, true);
  invoker.SetActive(false);
  invoker.OnUpdate(1.0f);
  EXPECT_EQ(sum, 0);
  invoker.SetActive(true);
  // Time passed while inactive is lost. The two halves after reactivation each fire once, giving 3
  // + 3 = 6 although the count argument is 1.
  invoker.OnUpdate(0.5f);
  invoker.OnUpdate(0.5f);
  EXPECT_EQ(sum, 6);  // the repeat flag keeps it going
}

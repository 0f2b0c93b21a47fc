/*
 * Checks the order in which two plain counters change their value and call their handlers. The
 * handlers write to a list or count, and some read the model while they run, so the tests see the
 * value at the moment of the call and not just the final one.
 */
#include "ui/widgets/count_models.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace GameUI;

TEST(CountModel, DecreasePastZeroReportsTheRawValueThenEmptiesOnce) {
  CountModel model;
  std::vector<std::string> events;
  auto change = model.RegisterOnValueChange(
      [&] { events.push_back("change " + std::to_string(model.GetCurrentCounts())); });
  auto empty = model.RegisterOnEmptyEvent(
      [&] { events.push_back("empty " + std::to_string(model.GetCurrentCounts())); });
  model.SetAmount(3);
  // 3 - 5 gives -2, which the change handler sees as it is; the count is back at 0 by the time the
  // empty handler runs. A change handler must therefore cope with a negative count.
  model.DecreaseBy(5);
  EXPECT_EQ(events, (std::vector<std::string>{"change 3", "change -2", "empty 0"}));
  EXPECT_EQ(model.GetCurrentCounts(), 0);
}

TEST(CountModel, ResetReturnsToTheLastSetAmount) {
  CountModel model;
  model.SetAmount(4);
  model.IncreaseBy(6);
  EXPECT_EQ(model.GetCurrentCounts(), 10);
  model.Reset();
  EXPECT_EQ(model.GetCurrentCounts(), 4);
  int changes = 0;
  auto first = model.RegisterOnValueChange([&] { changes += 100; });
  auto second = model.RegisterOnValueChange([&] { ++changes; });  // replaces the first
  model.DecreaseBy(1);
  EXPECT_EQ(changes, 1);
}

TEST(ProgressModel, IncreaseStopsAtTheMaximumAndRaisesFullEveryTime) {
  ProgressModel model;
  std::vector<std::string> events;
  auto full = model.RegisterOnFullEvent([&] { events.push_back("full"); });
  auto change = model.RegisterOnValueChangedEvent([&] { events.push_back("change"); });
  model.SetMaxAmount(10);
  model.IncreaseAmountOf(7);
  // 7 + 5 is held at 10, yet the add amount is the 5 asked for, not the 3 that fitted. Full comes
  // before change, and adding 0 at the maximum raises both again.
  model.IncreaseAmountOf(5);
  EXPECT_EQ(model.GetCurrentHp(), 10);
  EXPECT_EQ(model.GetAddAmount(), 5);
  EXPECT_TRUE(model.IsReachMaxAmount());
  model.IncreaseAmountOf(0);
  EXPECT_EQ(events, (std::vector<std::string>{"change", "full", "change", "full", "change"}));
}

TEST(ProgressModel, DecreaseRefillEmptyAndPercentage) {
  ProgressModel model;
  int changes = 0;
  auto change = model.RegisterOnValueChangedEvent([&] { ++changes; });
  model.SetMaxAmount(10);
  model.Refill();
  model.DecreaseAmount(15);
  EXPECT_EQ(model.GetCurrentHp(), 0);
  EXPECT_EQ(model.GetRemainAmount(), 10);
  model.SetMaxAmount(4);
  model.SetCurrentAmount(3);
  EXPECT_FLOAT_EQ(model.GetCurrentPercentage(), 0.75f);
  model.Empty();
  // Refill, the decrease, SetCurrentAmount and Empty make four; setting the maximum adds none.
  EXPECT_EQ(changes, 4);
  model.SetCurrentAmount(2);
  model.EmptyWithoutOnValueChangeEvent();
  EXPECT_EQ(model.GetCurrentHp(), 0);
  EXPECT_EQ(changes, 5);
}

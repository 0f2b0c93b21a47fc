/*
 * Feeds time to an animator that steps a number from 0 to a total, and checks the rounded values
 * it shows on the way. Once started, a full interval adds a fixed fraction of the total; at the
 * end the total is reported once more and the end handler runs. The fixture's change handler gets
 * no value and reads it from the animator.
 */
#include "ui/widgets/offset_amount_animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/exceptions.h"
#include "framework/timer/timers.h"

using namespace GameUI;

namespace {

// One count with the number display's constants: 1 % per 0.01 s over 1 s.
struct CountTest : ::testing::Test {
  void SetUp() override {
    animator.SetUp();
    animator.SetIncreasedIntervalOfPercent(0.01f, 0.01f);
    // Works the fraction out anew as interval / duration, here 0.01 / 1 = 0.01, so the interval
    // has to be set before it. A test that sets interval and fraction again afterwards overrides
    // the result.
    animator.SetTotalDuration(1.0f);
    change = animator.RegisterOnOffsetValueChangedEvent(
        [this] { shown.push_back(animator.GetCurrentRoundIntAmount()); });
    end = animator.RegisterOnIncreasedEnd([this] { ++ends; });
  }
  // Steps until the end, at most limit updates of 0.01 s; answers how many updates it took.
  int RunToEnd(int limit = 200) {
    int updates = 0;
    // The limit keeps an animator that does not finish from hanging the test; 200 is twice the
    // hundred steps needed here.
    while (animator.IsPlaying() && updates < limit) {
      animator.AddTime(0.01f);
      ++updates;
    }
    return updates;
  }
  std::shared_ptr<GameFramework::Timer::SimpleTimer> timer =
      std::make_shared<GameFramework::Timer::SimpleTimer>();
  OffSetAmountAnimator animator{timer};
  std::vector<int> shown;
  int ends = 0;
  Engine::Subscription change, end;
};

}  // namespace

TEST_F(CountTest, CountsUpInOneHundredStepsOnePerInterval) {
  EXPECT_FLOAT_EQ(animator.GetIncreasedPercent(), 0.01f);
  animator.SetTotalIncreasedAmount(100);
  animator.AddTime(0.5f);
  EXPECT_TRUE(shown.empty()) << "the timer waits for Start";
  animator.Start();
  animator.AddTime(0.01f);
  EXPECT_EQ(shown, std::vector<int>{1});
  int updates = 1 + RunToEnd();
  // Sums of 0.01 in float can fall just short of an interval, so one extra update is accepted. The
  // 1 above is the update made before RunToEnd.
  EXPECT_GE(updates, 100);
  EXPECT_LE(updates, 101);
  EXPECT_EQ(ends, 1);
  EXPECT_FLOAT_EQ(animator.GetCurrentOffsetAmount(), 100);
  EXPECT_EQ(shown.back(), 100);
  // 1, 2, ... 100, one per step; the finishing step shows 100 once more.
  std::vector<int> expected;
  for (int i = 1; i <= 100; ++i) expected.push_back(i);
  expected.push_back(100);
  EXPECT_EQ(shown, expected);
  animator.AddTime(1.0f);
  EXPECT_EQ(ends, 1) << "finished: the timer is stopped";
}

TEST_F(CountTest, CountsDownAndEndsExactlyOnTheTotal) {
  animator.SetTotalIncreasedAmount(-60);
  animator.Start();
  animator.AddTime(0.01f);
  // One step is 1 % of -60; a negative total counts down by the same rule.
  EXPECT_FLOAT_EQ(animator.GetCurrentOffsetAmount(), -0.6f);
  RunToEnd();
  EXPECT_EQ(ends, 1);
  EXPECT_FLOAT_EQ(animator.GetCurrentOffsetAmount(), -60);
  EXPECT_EQ(shown.back(), -60);
}

TEST_F(CountTest, OneLongFrameRunsSeveralStepsAndNothingPastTheEnd) {
  animator.SetIncreasedIntervalOfPercent(0.25f, 0.25f);
  animator.SetTotalIncreasedAmount(8);
  animator.Start();
  animator.AddTime(0.6f);  // two steps, 0.1 s carried
  EXPECT_EQ(shown, (std::vector<int>{2, 4}));
  // With the 0.1 s carried over this is 5.1 s, room for twenty intervals of 0.25 s, but just the
  // two steps left to 8 run.
  animator.AddTime(5.0f);
  EXPECT_EQ(shown, (std::vector<int>{2, 4, 6, 8, 8}));  // the end shows the total once more
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(animator.IsPlaying());
}

TEST_F(CountTest, HalvesRoundToTheEvenNeighbour) {
  animator.SetIncreasedIntervalOfPercent(0.01f, 0.1f);
  animator.SetTotalIncreasedAmount(5);
  animator.Start();
  // A tenth of 5 adds 0.5 per step. Rounding halves up would show 1, 1, 2, 2, 3 instead.
  for (int i = 0; i < 5; ++i) animator.AddTime(0.01f);
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 2, 2}));  // 0.5, 1, 1.5, 2, 2.5
}

TEST_F(CountTest, StopEndsSilentlyAndShortDurationsAreRejected) {
  animator.SetTotalIncreasedAmount(10);
  animator.Start();
  animator.AddTime(0.01f);
  animator.Stop();
  animator.AddTime(1.0f);
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_EQ(ends, 0);
  try {
    // The duration must be longer than the interval; equal is already too short. The exception
    // leaves the old fraction in place, and the 0.5 s set afterwards gives 0.01 / 0.5 = 0.02.
    animator.SetTotalDuration(0.01f);
    FAIL() << "duration equal to the interval accepted";
  } catch (const GameFramework::ArgumentException& e) {
    EXPECT_STREQ(e.what(), "total duration cant smaller than interval, total duration: 0.01, interval0.01");
  }
  EXPECT_FLOAT_EQ(animator.GetIncreasedPercent(), 0.01f) << "the previous fraction stays";
  animator.SetTotalDuration(0.5f);
  EXPECT_FLOAT_EQ(animator.GetIncreasedPercent(), 0.02f);
}

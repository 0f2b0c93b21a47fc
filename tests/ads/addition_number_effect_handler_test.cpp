/*
 * Drives a number count-up effect by hand-fed time steps and checks which numbers it reports and
 * when its end action runs. A small fixture collects the reported numbers and counts the ends, so
 * a test only starts an effect, feeds it seconds through OnUpdate and compares the lists. Nothing
 * moves between updates, which makes the results independent of real time.
 */
#include "ads/addition_number_effect_handler.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using GameLogic::AdsSystem::AdditionNumberEffectHandler;
using Numbers = std::vector<int>;

struct Count {
  Count() {
    // The callback holds this object's address, so a Count must stay where it was built and not be
    // copied.
    handler.RegisterOnNumberAddition([this](int n) { numbers.push_back(n); });
  }
  void Play(int start, int addition, float duration, float period) {
    handler.PlayAdditionEffect(start, addition, duration, period, [this] { ++ends; });
  }
  AdditionNumberEffectHandler handler;
  Numbers numbers;
  int ends = 0;
};

TEST(AdditionNumberEffectHandler, ReportsTheInBetweenNumbersThenTheEndValueAndTheEndAction) {
  const struct {
    const char* what;
    int start, addition;
    float duration, period;
    std::vector<float> updates;
    // With a period of 0.5 s, updates at 0.25 and 0.75 s report nothing, while 0.5 s gives 50 and
    // 1 s gives 100.
    Numbers numbers;
  } cases[] = {
      {"rising, every update", 700, 500, 1.0f, 0, {0.25f, 0.25f, 0.25f, 0.25f}, {825, 950, 1075, 1200}},
      {"falling, truncated toward zero", 10, -5, 1.0f, 0, {0.3f, 1.0f}, {8, 5}},
      {"a period over the duration", 0, 100, 1.0f, 5.0f, {0.4f, 0.4f, 0.4f}, {100}},
      {"a period of 0.5 s", 0, 100, 1.0f, 0.5f, {0.25f, 0.25f, 0.25f, 0.25f}, {50, 100}},
      {"a duration of 0 ends at the first update", 3, 4, 0, 0, {0.016f}, {7}},
      {"a negative duration ends at the first update", 3, 4, -1.0f, 0, {0.016f}, {7}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Count count;
    count.Play(c.start, c.addition, c.duration, c.period);
    EXPECT_TRUE(count.numbers.empty()) << "the start value itself is never reported";
    for (float dt : c.updates) count.handler.OnUpdate(dt);
    EXPECT_EQ(count.numbers, c.numbers);
    EXPECT_EQ(count.ends, 1);
    count.handler.OnUpdate(1.0f);
    EXPECT_EQ(count.numbers, c.numbers) << "nothing after the end";
    EXPECT_FALSE(count.handler.IsPlaying());
  }
}

TEST(AdditionNumberEffectHandler, StopEndsSilentlyAndARestartDropsTheFirstEndAction) {
  Count count;
  count.Play(0, 100, 1.0f, 0);
  count.handler.OnUpdate(0.5f);
  count.handler.Stop();
  count.handler.OnUpdate(1.0f);
  EXPECT_EQ(count.numbers, (Numbers{50}));
  EXPECT_EQ(count.ends, 0);

  int firstEnds = 0;
  count.numbers.clear();
  count.handler.PlayAdditionEffect(0, 10, 1.0f, 0, [&] { ++firstEnds; });
  count.handler.OnUpdate(0.5f);
  // Starting again replaces the running effect: its 5 was reported at half time, but its end
  // action is lost.
  count.Play(100, 10, 1.0f, 0);
  count.handler.OnUpdate(1.0f);
  EXPECT_EQ(count.numbers, (Numbers{5, 110}));
  EXPECT_EQ(firstEnds, 0);
  EXPECT_EQ(count.ends, 1);
}

}  // namespace

/*
 * Checks the easing curves at their ends, where they must hit 0 and 1 exactly, and some of them at
 * points in between that can be worked out by hand.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

using Engine::Ease;
using Engine::Evaluate;

TEST(Ease, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
  // Walks the enum by number, which relies on InOutBounce being the last value; a curve added
  // after it would not be tested.
  for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
    SCOPED_TRACE(e);
    EXPECT_EQ(Evaluate(static_cast<Ease>(e), 0.0f), 0.0f);
    EXPECT_EQ(Evaluate(static_cast<Ease>(e), 1.0f), 1.0f);
    // Time past the end is held at the final value and not extrapolated.
    EXPECT_EQ(Evaluate(static_cast<Ease>(e), 1.5f), 1.0f);
  }
}

TEST(Ease, MidpointsOfKnownCurves) {
  struct Case {
    Ease ease;
    float t, expected;
  };
  // For example, InOutQuad in its first half is 2 * t * t, so 0.25 gives 0.125.
  const Case cases[] = {{Ease::Linear, 0.3f, 0.3f},           {Ease::InQuad, 0.5f, 0.25f},
                        {Ease::OutQuad, 0.5f, 0.75f},         {Ease::InOutQuad, 0.25f, 0.125f},
                        {Ease::InCubic, 0.5f, 0.125f},        {Ease::InOutSine, 0.5f, 0.5f},
                        {Ease::OutBounce, 1.0f / 2.75f, 1.0f}};
  for (const auto& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f);
  EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);  // overshoots
}

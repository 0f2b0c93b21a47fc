/*
 * Checks the easing curves as plain functions, then the handler that runs one over time. EaseValue
 * maps a fraction of the way onto a start and end value; the handler turns accumulated update time
 * into that fraction, reports each value and finally the end. Both must finish on the exact end
 * value, even where float arithmetic would miss it.
 */
#include "framework/animators/easing.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/animators/easing_value_handler.h"
#include "framework/exceptions.h"

using namespace GameFramework::Animators;

// One curve with its expected value at the midpoint, which is what tells the curves apart, since
// all of them start at 0 and end at 1.
struct CurveCase {
  Ease ease;
  float atHalf;  // on 0..1
};

class EasingCurve : public ::testing::TestWithParam<CurveCase> {};

TEST_P(EasingCurve, StartHalfAndEnd) {
  const CurveCase& c = GetParam();
  EXPECT_FLOAT_EQ(EaseValue(c.ease, 0.0f, 1.0f, 0.0f), 0.0f);
  EXPECT_NEAR(EaseValue(c.ease, 0.0f, 1.0f, 0.5f), c.atHalf, 1e-5f);
  EXPECT_FLOAT_EQ(EaseValue(c.ease, 0.0f, 1.0f, 1.0f), 1.0f);
  // Mapped onto another range: start + (end - start) * curve.
  EXPECT_FLOAT_EQ(EaseValue(c.ease, 2.0f, 6.0f, 0.0f), 2.0f);
  // The same midpoint on the range 2 to 6: a curve value of 0.25 gives 2 + 4 * 0.25 = 3.
  EXPECT_NEAR(EaseValue(c.ease, 2.0f, 6.0f, 0.5f), 2.0f + 4.0f * c.atHalf, 1e-4f);
  EXPECT_FLOAT_EQ(EaseValue(c.ease, 2.0f, 6.0f, 1.0f), 6.0f);
}

INSTANTIATE_TEST_SUITE_P(
    All32, EasingCurve,
    ::testing::Values(CurveCase{Ease::EaseInQuad, 0.25f}, CurveCase{Ease::EaseOutQuad, 0.75f},
                      CurveCase{Ease::EaseInOutQuad, 0.5f}, CurveCase{Ease::EaseInCubic, 0.125f},
                      CurveCase{Ease::EaseOutCubic, 0.875f}, CurveCase{Ease::EaseInOutCubic, 0.5f},
                      CurveCase{Ease::EaseInQuart, 0.0625f}, CurveCase{Ease::EaseOutQuart, 0.9375f},
                      CurveCase{Ease::EaseInOutQuart, 0.5f}, CurveCase{Ease::EaseInQuint, 0.03125f},
                      CurveCase{Ease::EaseOutQuint, 0.96875f}, CurveCase{Ease::EaseInOutQuint, 0.5f},
                      CurveCase{Ease::EaseInSine, 0.2928932f}, CurveCase{Ease::EaseOutSine, 0.7071068f},
                      CurveCase{Ease::EaseInOutSine, 0.5f}, CurveCase{Ease::EaseInExpo, 0.03125f},
                      CurveCase{Ease::EaseOutExpo, 0.96875f}, CurveCase{Ease::EaseInOutExpo, 0.5f},
                      CurveCase{Ease::EaseInCirc, 0.1339746f}, CurveCase{Ease::EaseOutCirc, 0.8660254f},
                      CurveCase{Ease::EaseInOutCirc, 0.5f}, CurveCase{Ease::Linear, 0.5f},
                      CurveCase{Ease::Spring, 1.0510158f}, CurveCase{Ease::EaseInBounce, 0.234375f},
                      CurveCase{Ease::EaseOutBounce, 0.765625f}, CurveCase{Ease::EaseInOutBounce, 0.5f},
                      CurveCase{Ease::EaseInBack, -0.0876975f}, CurveCase{Ease::EaseOutBack, 1.0876975f},
                      CurveCase{Ease::EaseInOutBack, 0.5f}, CurveCase{Ease::EaseInElastic, -0.015625f},
                      CurveCase{Ease::EaseOutElastic, 1.015625f}, CurveCase{Ease::EaseInOutElastic, 0.5f}));

// The integers are fixed by these checks, so reordering the enum would change which curve a stored
// number selects. Numbers outside 0 to 31 throw and are not clamped.
TEST(Ease, NumericValuesAndRange) {
  EXPECT_EQ(EaseFromInt(21), Ease::Linear);
  EXPECT_EQ(EaseFromInt(31), Ease::EaseInOutElastic);
  EXPECT_THROW(EaseFromInt(32), GameFramework::ArgumentOutOfRangeException);
  EXPECT_THROW(EaseFromInt(-1), GameFramework::ArgumentOutOfRangeException);
}

TEST(EasingValueHandler, LinearWithLongFramesEndsExactlyOnTheEndValue) {
  EasingValueHandler handler;
  std::vector<float> values;
  int ends = 0;
  handler.SetDuration(1.0f);
  handler.SetStartValue(0.0f);
  handler.SetEndValue(10.0f);
  handler.SetEasingType(Ease::Linear);
  handler.RegisterValueChangedEvent([&](float v) { values.push_back(v); });
  auto endSubscription = handler.RegisterOnEndEvent([&] { ++ends; });
  handler.Initialize();
  handler.StartEasing();
  // The elapsed times are 0.4, 0.8 and 1.2, giving 4, 8 and, past the duration, exactly 10 with
  // the end event. The fourth update must report nothing, hence three values and one end.
  for (int i = 0; i < 4; ++i) handler.OnUpdate(0.4f);
  ASSERT_EQ(values.size(), 3u);
  EXPECT_FLOAT_EQ(values[0], 4.0f);
  EXPECT_FLOAT_EQ(values[1], 8.0f);
  EXPECT_FLOAT_EQ(values[2], 10.0f);
  EXPECT_EQ(ends, 1);
  EXPECT_FLOAT_EQ(handler.GetCurrentValue(), 10.0f);
}

TEST(EasingValueHandler, StartDoesNotRewindButInitializeDoes) {
  EasingValueHandler handler;
  handler.SetDuration(2.0f);
  handler.SetEndValue(1.0f);
  handler.SetEasingType(Ease::Linear);
  handler.OnUpdate(1.0f);  // not started: nothing
  EXPECT_FLOAT_EQ(handler.GetCurrentValue(), 0.0f);
  handler.StartEasing();
  handler.OnUpdate(1.0f);
  // Stopping keeps the elapsed second. After the restart 0.5 more makes 1.5 of 2 seconds, so the
  // value is 0.75; a rewind would give 0.25, as it does after Initialize below.
  handler.StopEasing();
  handler.StartEasing();
  handler.OnUpdate(0.5f);
  EXPECT_FLOAT_EQ(handler.GetCurrentValue(), 0.75f);
  handler.Initialize();
  EXPECT_FALSE(handler.IsStart());
  handler.StartEasing();
  handler.OnUpdate(0.5f);
  EXPECT_FLOAT_EQ(handler.GetCurrentValue(), 0.25f);
}

TEST(Ease, EndsAreExactlyTheGivenValuesInFloat) {
  // Pairs where start + (end - start) does not round back to end in float.
  const float pairs[][2] = {{0.3f, 0.1f}, {0.7f, 0.001f}, {0.1f, 1e-7f}, {-2.5f, 0.1f}, {123.456f, 0.3f}};
  // Goes through every curve by number, so a new one is covered as soon as kEaseCount includes it.
  for (int e = 0; e < kEaseCount; ++e) {
    for (const auto& pair : pairs) {
      // These are exact comparisons. EXPECT_FLOAT_EQ would accept a result a few rounding steps
      // away, which is the very error the pairs provoke.
      EXPECT_EQ(EaseValue(EaseFromInt(e), pair[0], pair[1], 0.0f), pair[0]) << "ease " << e;
      EXPECT_EQ(EaseValue(EaseFromInt(e), pair[0], pair[1], 1.0f), pair[1]) << "ease " << e;
      // A fraction beyond 1 must also give the end value and not continue along the curve.
      EXPECT_EQ(EaseValue(EaseFromInt(e), pair[0], pair[1], 1.3f), pair[1]) << "ease " << e;
    }
  }
}

TEST(EasingValueHandler, LastValueIsExactlyTheEndValue) {
  EasingValueHandler handler;
  float last = 0.0f;
  handler.SetDuration(1.0f);
  handler.SetStartValue(0.3f);
  // Together with the start of 0.3 this is one of the pairs above whose sum does not round back to
  // the end.
  handler.SetEndValue(0.1f);
  handler.SetEasingType(Ease::EaseOutQuart);
  handler.RegisterValueChangedEvent([&](float v) { last = v; });
  handler.Initialize();
  handler.StartEasing();
  // The third update brings the elapsed time to 1.2, past the duration of 1, so the last reported
  // value comes from the end of the curve.
  for (int i = 0; i < 3; ++i) handler.OnUpdate(0.4f);
  EXPECT_EQ(last, 0.1f);
  EXPECT_EQ(handler.GetCurrentValue(), 0.1f);
}

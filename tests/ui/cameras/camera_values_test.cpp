/*
 * Tries the small calculators behind the camera controls one at a time: the pinch reading, the
 * share of the screen a finger crossed, the timed tween and the bounded position. The pinch reader
 * takes its input from a runtime, so its test plays out frames; the others are fed numbers
 * directly and need no scene.
 */
#include "ui/cameras/camera_values.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/input/input.h"

namespace {

using GameUI::ScreenPinchValue;
using GameUI::TouchMovePositionCalculator;
using GameUI::ValueTweener;

TEST(ScreenPinchValue, NeedsExactlyTwoFingersElseReadsTheWheel) {
  auto runtime = std::make_shared<Engine::Runtime>();
  ScreenPinchValue pinch(runtime);
  Engine::Input& input = runtime->GetInput();
  EXPECT_FLOAT_EQ(pinch.GetDelta(), 0);
  input.Scroll(-0.05f);
  // Without fingers the wheel counts 200 times: -0.05 × 200 = -10.
  EXPECT_FLOAT_EQ(pinch.GetDelta(), -10);
  runtime->Step();
  input.BeginTouch(0, {0, 0});
  input.BeginTouch(1, {100, 0});
  runtime->Step();
  input.MoveTouch(0, {10, 0});
  input.MoveTouch(1, {130, 0});  // apart by 20 more
  // The fingers go from 100 to 120 apart. Spreading them gives a negative delta, the same sign as
  // a negative scroll.
  EXPECT_FLOAT_EQ(pinch.GetDelta(), -20);
  input.BeginTouch(2, {500, 500});
  // A third finger ends the pinch, and the scroll belonged to an earlier frame, so the wheel adds
  // nothing either.
  EXPECT_FLOAT_EQ(pinch.GetDelta(), 0);  // three fingers
}

TEST(TouchDisplacementCalculator, IsTheShareOfTheScreen) {
  GameUI::TouchDisplacementCalculator calculator;
  calculator.SetScreenWidth(1000);
  calculator.SetScreenHeight(2000);
  calculator.SetFirstPoint({100, 100});
  calculator.SetSecondPoint({350, 600});
  EXPECT_FLOAT_EQ(calculator.GetXAxisDisplacement(), 0.25f);
  EXPECT_FLOAT_EQ(calculator.GetYAxisDisplacement(), 0.25f);
}

TEST(ValueTweener, ReportsEachValueAndCompletesOnceWithTheUnclampedProgress) {
  ValueTweener tweener;
  std::vector<float> values;
  int completed = 0;
  tweener.SetChangeAction([&](float v) { values.push_back(v); });
  Engine::Subscription done = tweener.RegisterOnCompleteEvent([&] { ++completed; });
  tweener.OnUpdate(0.5f);
  EXPECT_TRUE(values.empty());  // not started
  tweener.Set(0, 10, 1);
  tweener.Initialize();
  tweener.OnUpdate(0.4f);
  tweener.OnUpdate(0.7f);
  // The tween completed on the update before, so this one must report no value and raise no second
  // completion.
  tweener.OnUpdate(0.5f);
  ASSERT_EQ(values.size(), 2u);
  EXPECT_FLOAT_EQ(values[0], 4);
  EXPECT_NEAR(values[1], 11, 1e-5f);  // past the end
  EXPECT_NEAR(tweener.GetProgress(), 1.1f, 1e-6f);
  EXPECT_TRUE(tweener.IsCompleted());
  EXPECT_EQ(completed, 1);

  // Initialize starts the same 0 to 10 run again. OutQuad at half time gives 1 - 0.5 × 0.5 = 0.75,
  // hence 7.5.
  tweener.SetEasingFunction(Engine::Ease::OutQuad);
  tweener.Initialize();
  tweener.OnUpdate(0.5f);
  EXPECT_FLOAT_EQ(values.back(), 7.5f);
}

TEST(TouchMovePositionCalculator, ClampsOrWrapsAndLimitsTheStep) {
  TouchMovePositionCalculator calculator;
  calculator.SetLeftBoundary(0);
  calculator.SetRightBoundary(10);
  calculator.SetMoveSpeed(2);
  calculator.SetMaxMoveDisplacement(3);
  calculator.SetInitialPosition(9);
  EXPECT_FLOAT_EQ(calculator.GetPosition(1, 100), 10);  // 9 + 2 × 3, clamped
  calculator.SetLoop(true);
  EXPECT_FLOAT_EQ(calculator.GetPosition(1, 1), 0);  // past the right end: the left end
  // The position carries over from call to call: 0 - 2 × 1 = -2 is past the left end and comes out
  // at 10. The overshoot is dropped, not carried round.
  EXPECT_FLOAT_EQ(calculator.GetPosition(1, -1), 10);
}

}  // namespace

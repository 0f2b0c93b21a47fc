/*
 * Runs a component that moves a sprite through two legs and reacts to keys, and reads its progress
 * from the runtime's console.
 */
#include "framework/timer/test_moving_stream.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"

using GameFramework::Timer::TestMovingStream;

TEST(TestMovingStream, RunsBothLegsAndTakesItsKeys) {
  Engine::Runtime runtime{nullptr, 1};
  Engine::GameObject& sprite = runtime.CreateObject("Sprite");
  runtime.CreateObject("Tester").AddComponent<TestMovingStream>(
      TestMovingStream::Settings{&sprite.GetTransform()});
  // Start frame, 3 s of the first leg, then 1 s of the second (each leg ticks from the next frame).
  for (int i = 0; i < 9; ++i) runtime.Step(0.5f);
  EXPECT_TRUE(runtime.GetConsole().Contains("on first move end"));
  EXPECT_TRUE(runtime.GetConsole().Contains("on second move end"));
  EXPECT_EQ(sprite.GetTransform().LocalPosition(), Engine::Vector3(0, 0, 0));

  runtime.GetInput().PressKey(Engine::KeyCode::A);
  runtime.Step(0.1f);
  runtime.GetInput().ReleaseKey(Engine::KeyCode::A);
  runtime.Step(0.1f);
  EXPECT_TRUE(runtime.GetConsole().Contains("press a"));
  EXPECT_TRUE(runtime.GetConsole().Contains("2"));
  runtime.GetInput().PressKey(Engine::KeyCode::D);
  runtime.Step(0.1f);
  // Clearing drops the lines written so far, so the check below sees only what the next step
  // writes. That step must no longer write "2" after the D key.
  runtime.GetConsole().Clear();
  runtime.Step(0.1f);
  EXPECT_FALSE(runtime.GetConsole().Contains("2"));
}

/*
 * Checks that timed actions advance by the time they are given. The invoker counts a named delay
 * through OnUpdate; the timeline player runs up to its length through the runtime's frames.
 */
#include "engine/core/named_invoker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/timeline_player.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

TEST(NamedInvoker, CallsARegisteredNameOnceItsDelayHasPassed) {
  Engine::NamedInvoker invoker;
  std::vector<std::string> calls;
  invoker.Register("Switch", [&] {
    calls.push_back("Switch");
    invoker.Invoke("Switch", 1);  // an action may arm itself again
  });
  invoker.Invoke("Unknown", 0);
  EXPECT_FALSE(invoker.IsInvoking("Unknown"));
  invoker.Invoke("Switch", 0.5f);
  invoker.OnUpdate(0.4f);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(invoker.IsInvoking("Switch"));
  // 0.4 + 0.1 reaches the 0.5 delay; the action fires once and arms itself for 1 more, so the name
  // is still pending below.
  invoker.OnUpdate(0.1f);
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_TRUE(invoker.IsInvoking("Switch"));
  invoker.CancelInvoke("Switch");
  invoker.OnUpdate(5);
  EXPECT_EQ(calls.size(), 1u);
}

TEST(TimelinePlayer, PlaysForItsLengthWhileEnabled) {
  Engine::Runtime runtime;
  auto* timeline = runtime.CreateObject("Intro").AddComponent<Engine::TimelinePlayer>(2.0f);
  timeline->Play();
  runtime.Step(1.5f);
  EXPECT_TRUE(timeline->IsPlaying());
  timeline->SetEnabled(false);
  runtime.Step(1.0f);
  EXPECT_TRUE(timeline->IsPlaying()) << "a disabled player stands still";
  timeline->SetEnabled(true);
  // 1.5 + 0.5 reaches the length of 2; the 1.0 spent disabled isn't counted.
  runtime.Step(0.5f);
  EXPECT_FALSE(timeline->IsPlaying());
  EXPECT_FLOAT_EQ(timeline->Time(), 2.0f);
}

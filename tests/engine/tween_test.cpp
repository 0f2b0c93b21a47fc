/*
 * Checks tweens and frame streams by stepping a Runtime with chosen frame times and reading what
 * they wrote. The values expected follow from the steps taken, the delay, the easing and the time
 * scale. Running tweens and streams do not depend on the returned handle: it can stop one, but
 * dropping it does not.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/tween/stream.h"
#include "engine/ui/graphics.h"

using Engine::Ease;
using Engine::GameObject;
using Engine::Runtime;
using Engine::Tweens;
using Engine::Vector3;

TEST(Tween, ReachesTheExactEndValueAndCompletesOnce) {
  Runtime rt;
  GameObject& o = rt.CreateObject("o");
  o.GetTransform().SetLocalPosition({0.1f, 0.0f, 0.0f});
  int completed = 0;
  auto tween = Tweens::LocalMove(o.GetTransform(), {0.3f, 0.7f, 0.0f}, 0.1f).SetEase(Ease::InOutSine);
  tween.OnComplete([&] { ++completed; });
  // Ten steps make 0.3 s for a tween of 0.1 s, so most of them come after the end; they must
  // neither move the object nor complete the tween again.
  for (int i = 0; i < 10; ++i) rt.Step(0.03f);
  // Bit-exact end, not a lerp that lands a rounding error away.
  EXPECT_EQ(o.GetTransform().LocalPosition().x, 0.3f);
  EXPECT_EQ(o.GetTransform().LocalPosition().y, 0.7f);
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(tween.IsComplete());
  EXPECT_FALSE(tween.IsActive());
  tween.Kill(true);
  EXPECT_EQ(completed, 1);
}

TEST(Tween, FollowsTheEasingFromTheStartReadAfterTheDelay) {
  Runtime rt;
  float value = -1.0f;
  auto tween =
      Tweens::Value(rt, 0.0f, 10.0f, 1.0f, [&](float v) { value = v; }).SetEase(Ease::Linear).SetDelay(0.5f);
  rt.Step(0.25f);
  EXPECT_FLOAT_EQ(value, -1.0f);
  rt.Step(0.5f);  // 0.25 s past the delay
  EXPECT_FLOAT_EQ(value, 2.5f);
  GameObject& o = rt.CreateObject("o");
  // At half time OutQuad gives 1 - 0.5 * 0.5 = 0.75 of the way from 1 to 3, that is 2.5.
  Tweens::Scale(o.GetTransform(), {3, 3, 3}, 1.0f).SetEase(Ease::OutQuad);
  o.GetTransform().SetLocalScale({1, 1, 1});
  rt.Step(0.5f);
  EXPECT_NEAR(o.GetTransform().LocalScale().x, 1.0f + 2.0f * 0.75f, 1e-5f);
}

TEST(Tween, ScaledTimeStopsAtZeroUnlessIgnored) {
  Runtime rt;
  float scaled = 0.0f, unscaled = 0.0f;
  Tweens::Value(rt, 0.0f, 1.0f, 1.0f, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
  Tweens::Value(rt, 0.0f, 1.0f, 1.0f, [&](float v) { unscaled = v; })
      .SetEase(Ease::Linear)
      .SetIgnoreTimeScale();
  rt.GetTime().SetTimeScale(0.0f);
  rt.Step(0.5f);
  EXPECT_FLOAT_EQ(scaled, 0.0f);
  EXPECT_FLOAT_EQ(unscaled, 0.5f);
}

TEST(Tween, KillStopsOrJumpsToEndAndDestroyedTargetStopsSilently) {
  Runtime rt;
  GameObject& o = rt.CreateObject("o");
  auto* image = o.AddComponent<Engine::UI::Image>();
  int completed = 0;
  auto fade = Tweens::Fade(*image, 0.0f, 1.0f).OnComplete([&] { ++completed; });
  auto move = Tweens::Move(o.GetTransform(), {5, 0, 0}, 1.0f).OnComplete([&] { ++completed; });
  rt.Step(0.5f);
  float alpha = image->GetColor().a;
  EXPECT_GT(alpha, 0.0f);
  EXPECT_LT(alpha, 1.0f);
  // Stops where it is without OnComplete; Kill(true) below jumps to the end value and does call
  // it, hence the count of 1.
  fade.Kill();
  rt.Step(0.1f);
  EXPECT_EQ(image->GetColor().a, alpha);
  move.Kill(true);
  EXPECT_EQ(o.GetTransform().Position(), Vector3(5, 0, 0));
  EXPECT_EQ(completed, 1);

  auto late = Tweens::LocalMove(o.GetTransform(), {9, 9, 9}, 1.0f).OnComplete([&] { ++completed; });
  o.Destroy();
  // Longer than the tween's 1 s, so a tween still running would have completed here.
  rt.Step(2.0f);
  EXPECT_FALSE(late.IsActive());
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(rt.Extension<Tweens>().ActiveCount(), 0);
}

TEST(Tween, MadeDuringAFrameStartsInTheNextOne) {
  struct Starter : Engine::Component {
    float* value = nullptr;
    bool done = false;
    void Update() override {
      // Without this, each frame would start another tween on the same value.
      if (done) return;
      done = true;
      Tweens::Value(GetRuntime(), 0.0f, 1.0f, 1.0f, [this](float v) { *value = v; }).SetEase(Ease::Linear);
    }
  };
  Runtime rt;
  float value = -1.0f;
  rt.CreateObject("o").AddComponent<Starter>()->value = &value;
  // The tween is made during this step but does not receive its 0.25 s; the next step brings it to
  // a quarter of its second.
  rt.Step(0.25f);
  EXPECT_FLOAT_EQ(value, -1.0f);
  rt.Step(0.25f);
  EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST(Streams, EveryUpdateRunsEachFrameUntilDisposed) {
  Runtime rt;
  int frames = 0;
  auto sub = Engine::Streams::EveryUpdate(rt, [&] { ++frames; });
  rt.Step();
  rt.Step();
  sub.Dispose();
  rt.Step();
  EXPECT_EQ(frames, 2);
  EXPECT_TRUE(sub.IsDisposed());
}

TEST(Streams, TimerFiresOnceAfterItsSecondsInScaledOrUnscaledTime) {
  Runtime rt;
  std::vector<std::string> fired;
  auto scaled = Engine::Streams::Timer(rt, 1.0f, [&] { fired.push_back("scaled"); });
  Engine::Streams::Timer(
      rt, 1.0f, [&] { fired.push_back("unscaled"); }, true);
  auto cancelled = Engine::Streams::Timer(rt, 0.5f, [&] { fired.push_back("cancelled"); });
  cancelled.Dispose();
  rt.GetTime().SetTimeScale(0.5f);
  // Each step adds 0.6 s unscaled and 0.3 s scaled. The unscaled timer passes 1 s at the second
  // step (1.2), the scaled one at the fourth (also 1.2); the disposed one would have been due at
  // the second (0.6).
  rt.Step(0.6f);
  EXPECT_TRUE(fired.empty());
  rt.Step(0.6f);
  EXPECT_EQ(fired, (std::vector<std::string>{"unscaled"}));
  rt.Step(0.6f);
  rt.Step(0.6f);
  EXPECT_EQ(fired, (std::vector<std::string>{"unscaled", "scaled"}));
  EXPECT_TRUE(scaled.IsDisposed());
  EXPECT_EQ(rt.Extension<Engine::Streams>().ActiveCount(), 0);
}

/*
 * Drives the two tween handlers and the leg factory by hand, with no frame loop: a test calls
 * Start, feeds OnUpdate chosen delta times and reads the position back from the transform. The
 * fixture wires one handler to one scene object and counts end actions in a shared counter, so
 * each test can check position and completion together. The last two tests build their own
 * runtime, since they need a rect transform or a parent and child instead.
 */
#include "framework/animators/moving_handler.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "framework/exceptions.h"
#include "framework/timer/moving_setting.h"

using namespace GameFramework::Animators;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// The members depend on their order: the object is created from the runtime and the transform is
// taken from the object, so neither may move above what it is built from.
struct MovingFixture : ::testing::Test {
  Engine::Runtime runtime{nullptr, 1};
  Engine::GameObject& object = runtime.CreateObject("Flyer");
  Engine::Transform& transform = object.GetTransform();
  TransformMovingHandler handler;
  int ends = 0;
  Engine::Subscription endSubscription;

  void Prepare(Vector3 start, Vector3 end, float duration, Ease ease = Ease::Linear) {
    handler.SetTransform(&transform);
    handler.SetStartPosition(start);
    handler.SetFlyingDestination(end);
    handler.SetFlyingDuration(duration);
    handler.SetEasing(ease);
    // Assigning the new subscription replaces the one from an earlier Prepare. The easing loop
    // calls Prepare four times and still expects one end per pass, so an old registration must not
    // go on counting.
    endSubscription = handler.RegisterOnMoveEnd([this] { ++ends; });
  }
};

}  // namespace

// Overshooting curves are included because their value can differ from one near the end. The
// landing is compared exactly, so the last frame has to set the destination itself and not a
// rounded interpolation.
TEST_F(MovingFixture, FrameCarryingProgressPastOneLandsExactlyAndEndsOnce) {
  for (Ease ease : {Ease::Linear, Ease::EaseOutBack, Ease::EaseInOutElastic, Ease::Spring}) {
    ends = 0;
    Prepare({0, 0, 0}, {10, -4, 2}, 1.0f, ease);
    handler.Start();
    handler.OnUpdate(0.9f);
    EXPECT_EQ(ends, 0);
    // Elapsed time goes from 0.9 to 1.3 of a 1.0 second move, past the end instead of onto it.
    handler.OnUpdate(0.4f);
    EXPECT_EQ(transform.Position().x, 10.0f);
    EXPECT_EQ(transform.Position().y, -4.0f);
    EXPECT_EQ(transform.Position().z, 2.0f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(handler.IsStart());
    // A finished handler must ignore further updates, or the end action would run a second time.
    handler.OnUpdate(0.4f);
    EXPECT_EQ(ends, 1);
  }
}

// Halfway through two seconds progress is 0.5, which the quadratic ease turns into 0.25. That
// gives 4 * 0.25 = 1 on x and 8 * 0.25 = 2 on y.
TEST_F(MovingFixture, EasedPositionPerAxis) {
  Prepare({0, 0, 0}, {4, 8, 0}, 2.0f, Ease::EaseInQuad);
  handler.Start();
  handler.OnUpdate(1.0f);
  EXPECT_EQ(transform.Position(), Vector3(1.0f, 2.0f, 0.0f));
}

TEST_F(MovingFixture, StopLeavesTheTargetAndStartRestartsFromTheStart) {
  Prepare({0, 0, 0}, {10, 0, 0}, 1.0f);
  handler.Start();
  handler.OnUpdate(0.5f);
  handler.Stop();
  // This delta alone would complete the move, so staying at 5 with no end counted shows that a
  // stopped handler takes no time in.
  handler.OnUpdate(1.0f);
  EXPECT_EQ(transform.Position(), Vector3(5.0f, 0.0f, 0.0f));
  EXPECT_EQ(ends, 0);
  handler.Start();
  // Progress is counted from zero again: 0.1 of 10 is 1, where resuming from the halfway point
  // would give 6.
  handler.OnUpdate(0.1f);
  EXPECT_EQ(transform.Position(), Vector3(1.0f, 0.0f, 0.0f));
}

TEST_F(MovingFixture, LocalFlagMovesRelativeToAMovedParent) {
  Engine::GameObject& parent = runtime.CreateObject("Parent");
  parent.GetTransform().SetPosition({100.0f, 0.0f, 0.0f});
  object.SetParent(&parent);
  Prepare({0, 0, 0}, {1, 2, 3}, 0.5f);
  // With the flag off the positions are local. The parent stands at x = 100, so a local end of (1,
  // 2, 3) reads as (101, 2, 3) in the world.
  handler.SetIsWorldOrdinate(false);
  handler.Start();
  handler.OnUpdate(0.5f);
  EXPECT_EQ(transform.LocalPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(transform.Position(), Vector3(101, 2, 3));
}

TEST_F(MovingFixture, EndActionMayStartTheSameTweenAgain) {
  Prepare({0, 0, 0}, {1, 0, 0}, 1.0f);
  // This replaces the counting action from Prepare with one that also restarts, and only on the
  // first end, so the test doesn't loop for ever.
  endSubscription = handler.RegisterOnMoveEnd([this] {
    if (++ends == 1) handler.Start();
  });
  handler.Start();
  handler.OnUpdate(1.0f);
  // The handler has to finish its own bookkeeping before it runs the action. Clearing the started
  // flag afterwards would undo the restart made inside it.
  EXPECT_TRUE(handler.IsStart());
  handler.OnUpdate(0.5f);
  EXPECT_EQ(transform.Position(), Vector3(0.5f, 0, 0));
  handler.OnUpdate(0.5f);
  EXPECT_EQ(ends, 2);
}

TEST_F(MovingFixture, ZeroDurationArrivesAtOnceAndMissingTransformRaises) {
  Prepare({0, 0, 0}, {3, 0, 0}, 0.0f);
  handler.Start();
  // Elapsed time and duration are both zero here, so a plain division for the progress would be 0
  // / 0. The handler must arrive without relying on it.
  handler.OnUpdate(0.0f);
  EXPECT_EQ(transform.Position(), Vector3(3, 0, 0));
  EXPECT_EQ(ends, 1);

  TransformMovingHandler empty;
  // Start accepts a handler without a transform; the exception is due at the first update, when
  // there is a position to write.
  empty.Start();
  EXPECT_THROW(empty.OnUpdate(0.1f), GameFramework::NullReferenceException);
}

TEST(RectTransformMovingHandler, MovesTheAnchoredPositionAndIgnoresTheWorldFlag) {
  Engine::Runtime runtime{nullptr, 1};
  auto* rect = runtime.CreateObject("Number").AddComponent<Engine::RectTransform>();
  RectTransformMovingHandler handler;
  handler.SetRectTransform(rect);
  handler.SetStartPosition({0, 0, 0});
  // The anchored position has two axes, so the 99 on z has no effect. A quarter of the way gives
  // (5, 10).
  handler.SetFlyingDestination({20, 40, 99});
  handler.SetFlyingDuration(1.0f);
  handler.SetIsWorldOrdinate(false);
  handler.Start();
  handler.OnUpdate(0.25f);
  EXPECT_EQ(rect->AnchoredPosition(), Vector2(5, 10));
  handler.OnUpdate(1.0f);
  EXPECT_EQ(rect->AnchoredPosition(), Vector2(20, 40));
}

TEST(MovingSettingCreator, LegsWithAndWithoutAStart) {
  Engine::Runtime runtime{nullptr, 1};
  Engine::GameObject& parent = runtime.CreateObject("Parent");
  parent.GetTransform().SetPosition({1, 0, 0});
  Engine::GameObject& child = parent.CreateChild("Child");
  child.GetTransform().SetLocalPosition({0, 2, 0});
  MovingSettingCreator creator;
  creator.SetTransform(&child.GetTransform());
  int called = 0;
  // Without a given start, the leg takes the transform's current position in the space it moves
  // in: parent (1, 0, 0) plus local (0, 2, 0) is (1, 2, 0) for the world leg, and (0, 2, 0) for
  // the local one.
  auto world = creator.CreateWorldMovingPath({5, 5, 5}, 2.0f, [&] { ++called; });
  EXPECT_TRUE(world.IsWorld());
  EXPECT_EQ(world.GetStartPosition(), Vector3(1, 2, 0));
  EXPECT_FLOAT_EQ(world.GetDuration(), 2.0f);
  world.GetCallBack()();
  EXPECT_EQ(called, 1);
  auto local = creator.CreateLocalMovingPath({5, 5, 5}, 1.0f, nullptr);
  EXPECT_FALSE(local.IsWorld());
  EXPECT_EQ(local.GetStartPosition(), Vector3(0, 2, 0));
  local.GetCallBack()();  // a do-nothing action, never empty
  // In the longer overload the start comes before the end, and the child's own position plays no
  // part.
  auto given = creator.CreateLocalMovingPath({7, 7, 7}, {1, 1, 1}, 1.0f, nullptr);
  EXPECT_EQ(given.GetStartPosition(), Vector3(7, 7, 7));
  EXPECT_EQ(given.GetEndPosition(), Vector3(1, 1, 1));
}

/*
 * Drives the movers by hand through OnUpdate and the rotation components through the runtime's
 * steps, then compares the resulting transforms. A mover is given its target and speed, started,
 * and updated until it arrives; the flag for the end and the end event follow on later updates.
 * The last test covers the rotation and MoveTowards functions on their own.
 */
#include "framework/animators/animators.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "framework/animators/rotation_components.h"
#include "framework/animators/rotation_math.h"
#include "framework/exceptions.h"

using namespace GameFramework::Animators;
using Engine::Quaternion;
using Engine::Vector3;

namespace {

struct AnimatorFixture : ::testing::Test {
  Engine::Runtime runtime{nullptr, 1};
  Engine::GameObject& object = runtime.CreateObject("Moved");
  Engine::Transform& transform = object.GetTransform();
  int ends = 0;
};

}  // namespace

TEST_F(AnimatorFixture, StraightMoverLandsOnDestinationAndReportsEndOnTheNextUpdate) {
  StraightMover mover;
  mover.SetMoveTransform(&transform);
  mover.SetOrigin(transform.Position());
  mover.SetDestination({1.0f, 0.0f, 0.0f});
  mover.SetSpeed(2.0f);
  mover.RegisterAnimEndEvent([&] { ++ends; });
  mover.SetUp();
  mover.StartAnim();
  // Speed 2 over 0.25 seconds gives 0.5 per update, so the second update arrives.
  const Vector3 expected[] = {{0.5f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}};
  for (const Vector3& position : expected) {
    mover.OnUpdate(0.25f);
    EXPECT_EQ(transform.Position(), position);
  }
  EXPECT_EQ(transform.Position().x, 1.0f);  // exactly, not just approximately
  // Arrival, end flag and event take three separate updates: the second lands, this third one sets
  // the flag, and the fourth raises the event. The fifth shows that it is raised once only.
  mover.OnUpdate(0.25f);
  EXPECT_TRUE(mover.IsAnimEnd());
  EXPECT_FALSE(mover.IsAnimStart());
  EXPECT_EQ(ends, 0);
  mover.OnUpdate(0.25f);
  EXPECT_EQ(ends, 1);
  mover.OnUpdate(0.25f);
  EXPECT_EQ(ends, 1);
}

TEST_F(AnimatorFixture, StraightMoverUnderAMovedParentEndsAtTheWorldDestination) {
  Engine::GameObject& parent = runtime.CreateObject("Parent");
  parent.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
  object.SetParent(&parent, false);  // keeps local (0,0,0): at the parent's (10,0,0)
  StraightMover mover;
  mover.SetMoveTransform(&transform);
  mover.SetOrigin(transform.Position());
  // Origin and destination are world positions. If they were written as local ones, the parent's
  // offset of 10 would be added again and the object would end at x = 23.
  mover.SetDestination({13.0f, 4.0f, 0.0f});
  mover.SetSpeed(1.0f);
  mover.StartAnim();
  // The way from (10, 0, 0) to (13, 4, 0) is 5 long, so speed 1 needs five updates to arrive and a
  // sixth to set the end flag. The bound of 10 keeps a mover that never ends from hanging the
  // test.
  for (int i = 0; i < 10 && !mover.IsAnimEnd(); ++i) mover.OnUpdate(1.0f);
  EXPECT_TRUE(mover.IsAnimEnd());
  EXPECT_EQ(transform.Position(), Vector3(13.0f, 4.0f, 0.0f));
  EXPECT_EQ(mover.GetTargetPosition(), Vector3(13.0f, 4.0f, 0.0f));
}

TEST_F(AnimatorFixture, StraightMoverWithoutTransformRaises) {
  StraightMover mover;
  mover.StartAnim();
  // Starting without a transform is accepted; the missing transform shows only when an update
  // needs it.
  EXPECT_THROW(mover.OnUpdate(0.1f), GameFramework::NullReferenceException);
}

TEST_F(AnimatorFixture, StopAnimHaltsTheMove) {
  StraightMover mover;
  mover.SetMoveTransform(&transform);
  mover.SetDestination({5.0f, 0.0f, 0.0f});
  mover.SetSpeed(1.0f);
  mover.StartAnim();
  mover.OnUpdate(1.0f);
  mover.StopAnim();
  mover.OnUpdate(1.0f);
  EXPECT_EQ(transform.Position(), Vector3(1.0f, 0.0f, 0.0f));
}

// The scale is read from the mover, which has no transform here. The first update covers 1 of
// about 1.73, roughly 0.58 per axis, the second lands, the third marks the end and the fourth
// raises the event.
TEST_F(AnimatorFixture, ScaleMoverMovesItsValueOnly) {
  ScaleMover mover;
  mover.SetOrigin({1.0f, 1.0f, 1.0f});
  mover.SetDestination({2.0f, 2.0f, 2.0f});
  mover.SetSpeed(1.0f);
  mover.RegisterAnimEndEvent([&] { ++ends; });
  mover.StartAnim();
  mover.OnUpdate(1.0f);  // distance sqrt(3) > 1: not there yet
  EXPECT_LT(mover.GetTargetPosition().x, 2.0f);
  mover.OnUpdate(1.0f);
  EXPECT_EQ(mover.GetTargetPosition().x, 2.0f);
  mover.OnUpdate(1.0f);
  mover.OnUpdate(1.0f);
  EXPECT_EQ(ends, 1);
}

TEST_F(AnimatorFixture, RotateAnimatorAimsAtNonNegativeAnglesAndLandsOnThem) {
  RotateAnimator rotator;
  rotator.SetMoveTransform(&transform);
  rotator.SetDestination({-90.0f, 0.0f, 0.0f});
  rotator.SetSpeed(2.0f);
  rotator.RegisterAnimEndEvent([&] { ++ends; });
  rotator.StartAnim();
  // Runs until the end event, with a bound of 200 updates in case it never comes.
  for (int i = 0; i < 200 && ends == 0; ++i) rotator.OnUpdate(0.1f);
  EXPECT_EQ(ends, 1);
  // The requested -90 degrees become the equal angle 270, and the transform has to land on it.
  EXPECT_EQ(transform.Rotation(), Quaternion::Euler(270.0f, 0.0f, 0.0f));
  EXPECT_NEAR(transform.EulerAngles().x, 270.0f, 1e-3f);
}

TEST_F(AnimatorFixture, RotateAnimatorEndsWhenAnglesDifferByAFullTurn) {
  RotateAnimator rotator;
  rotator.SetMoveTransform(&transform);
  // The end test must compare rotations and not raw angles, since 0 and 360 differ as numbers but
  // describe the same orientation.
  rotator.SetDestination({360.0f, 0.0f, 0.0f});  // the rotation it already has
  rotator.SetSpeed(1.0f);
  rotator.StartAnim();
  rotator.OnUpdate(0.1f);
  EXPECT_TRUE(rotator.IsAnimEnd());
}

TEST_F(AnimatorFixture, RotateTurnsByDegreesPerSecondOfScaledTime) {
  auto* rotate = object.AddComponent<Rotate>(Rotate::Settings{{0.0f, 90.0f, 0.0f}});
  ASSERT_NE(rotate, nullptr);
  // Each step adds 90 * 0.5 = 45 degrees, and the first frame already counts, so two steps give
  // 90. With time scale 0 the third step adds nothing.
  runtime.Step(0.5f);  // first frame: started and updated
  runtime.Step(0.5f);
  EXPECT_EQ(transform.Rotation(), Quaternion::Euler(0.0f, 90.0f, 0.0f));
  runtime.GetTime().SetTimeScale(0.0f);
  runtime.Step(0.5f);
  EXPECT_EQ(transform.Rotation(), Quaternion::Euler(0.0f, 90.0f, 0.0f));
}

TEST_F(AnimatorFixture, ObjectRotaterTurnsPerFrameOnlyWhileStarted) {
  auto* rotater = object.AddComponent<ObjectRotater>(ObjectRotater::Settings{{0.0f, 0.0f, 10.0f}});
  runtime.Step(0.1f);
  EXPECT_EQ(transform.Rotation(), Quaternion::Identity());
  rotater->StartAnim();
  // The two steps differ greatly in length, yet each adds the same 10 degrees, because this
  // component turns per frame and ignores the elapsed time.
  runtime.Step(0.5f);
  runtime.Step(0.01f);
  EXPECT_EQ(transform.Rotation(), Quaternion::Euler(0.0f, 0.0f, 20.0f));
  rotater->StopAnim();
  runtime.Step(0.1f);
  EXPECT_EQ(transform.Rotation(), Quaternion::Euler(0.0f, 0.0f, 20.0f));
}

TEST_F(AnimatorFixture, FaceToPositionLooksAtItsTarget) {
  Engine::GameObject& target = runtime.CreateObject("Target");
  target.GetTransform().SetPosition({3.0f, 4.0f, 5.0f});
  transform.SetPosition({1.0f, 1.0f, 1.0f});
  object.AddComponent<FaceToPosition>(FaceToPosition::Settings{&target.GetTransform()});
  runtime.Step(0.1f);
  Vector3 forward = transform.Rotation() * Vector3::Forward();
  // Target minus own position is (2, 3, 4), and only its direction matters.
  EXPECT_EQ(forward, (Vector3(2.0f, 3.0f, 4.0f).Normalized()));
  Vector3 up = transform.Rotation() * Vector3::Up();
  // The cross product of world up and forward is the horizontal sideways axis. The object's up
  // must be perpendicular to it, or the object would be tilted to one side.
  EXPECT_NEAR(Vector3::Dot(Vector3::Cross(Vector3::Up(), forward), up), 0.0f, 1e-5f);  // no roll
}

TEST(RotationMath, LookRotationAndSlerpEnds) {
  // Straight up and straight down are included because there the direction is parallel to the up
  // axis, and a sideways axis cannot be derived from the two.
  const Vector3 directions[] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {-1, 2, -3}};
  for (const Vector3& d : directions) {
    EXPECT_EQ(LookRotation(d) * Vector3::Forward(), d.Normalized());
  }
  Quaternion a = Quaternion::Euler(10.0f, 20.0f, 30.0f), b = Quaternion::Euler(-40.0f, 5.0f, 0.0f);
  EXPECT_EQ(Slerp(a, b, 0.0f), a);
  EXPECT_EQ(Slerp(a, b, 1.0f), b);
  // A fraction above 1 is clamped to the end and does not turn past it.
  EXPECT_EQ(Slerp(a, b, 2.0f), b);
  EXPECT_NEAR(Quaternion::Angle(a, Slerp(a, b, 0.5f)), Quaternion::Angle(a, b) / 2.0f, 0.05f);
  // The distance is 5. A step of 10 stops at the target without overshooting, and 2.5 covers half
  // of each axis.
  EXPECT_EQ(MoveTowards({0, 0, 0}, {3, 4, 0}, 10.0f), Vector3(3, 4, 0));
  EXPECT_EQ(MoveTowards({0, 0, 0}, {3, 4, 0}, 2.5f), Vector3(1.5f, 2.0f, 0));
}

// The physical table: the sleep push, retrieval by layer, the springs, funnels and push volumes on their
// own bodies, and a bounded soak of seeded shots on the whole table where every ball comes back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody_2d.h"
#include "framework/pools/di_pool.h"
#include "framework/pools/return_helpers.h"
#include "pinball/core/balls.h"
#include "pinball/core/credit.h"
#include "pinball/core/player_control.h"
#include "pinball/core/score.h"
#include "pinball/core/table_forces.h"
#include "pinball/cups/cup_group.h"
#include "pinball/cups/cup_procedure.h"
#include "pinball/luckygame/items.h"
#include "pinball/pin_ball_game_rig.h"
#include "support/captured_log.h"

namespace {

namespace PinBall = GameLogic::PinBall;
using Engine::BodyType2D;
using Engine::Rigidbody2D;
using Engine::Shape2D;

// Holds a bare runtime in which each test builds just the bodies it needs, so a force can be
// measured without the rest of the table. The two tests that play on the whole table make a
// PinBallGameRig instead and leave this runtime empty.
class TableTest : public ::testing::Test {
 protected:
  Engine::GameObject& Object(const char* name, Engine::Vector2 at) {
    Engine::GameObject& object = runtime_.CreateObject(name);
    object.GetTransform().SetPosition({at.x, at.y, 0});
    return object;
  }
  // The body is static unless a type is passed, so floors, plates and sensor areas stay put while
  // balls and crates must ask for Dynamic.
  Rigidbody2D& Solid(Engine::GameObject& object, Shape2D shape, BodyType2D type = BodyType2D::Static) {
    Rigidbody2D* body = object.AddComponent<Rigidbody2D>();
    body->SetBodyType(type);
    body->AddShape(shape);
    return *body;
  }
  // A sensor shape reports overlaps but does not block, so balls travel through areas built with
  // it.
  static Shape2D Sensor(Engine::Vector2 halfSize) {
    Shape2D shape = Shape2D::Box(halfSize);
    shape.isSensor = true;
    return shape;
  }
  // A ball of the table's size on the "Ball" layer.
  Rigidbody2D& Ball(Engine::Vector2 at, Engine::Vector2 velocity = {}) {
    Engine::GameObject& object = Object("Ball", at);
    object.SetLayer(Engine::LayerMask::NameToLayer("Ball"));
    Rigidbody2D& body = Solid(object, Shape2D::Circle(0.04f), BodyType2D::Dynamic);
    // With mass 1 a force of F held for one step changes the speed by F / 60, which is the sum the
    // funnel and push volume tests expect.
    body.SetMass(1);
    body.SetVelocity(velocity);
    object.AddComponent<PinBall::BallPhysics>()->SetParts(&body, nullptr, nullptr);
    return body;
  }
  void Steps(int count) {
    // Each runtime step lasts exactly one physics step, so a count here is a count of physics
    // steps: 30 of them are half a second.
    for (int i = 0; i < count; ++i) runtime_.Step(Engine::PhysicsWorld2D::kStep);
  }
  Engine::PhysicsWorld2D& World() { return runtime_.Extension<Engine::PhysicsWorld2D>(); }
  Engine::Runtime runtime_;
};

// Stands for a funnel item in use. The spring test passes the plain base class where the item is
// to be off.
class EnabledFunnel : public PinBall::MagicFunnelItemCountPresenter {
 public:
  bool IsMagicFunnelEnable() const override { return true; }
};

}  // namespace

TEST_F(TableTest, ASleepingBallIsPushedSidewaysUntilItRollsOn) {
  // The floor's top is at 0.05 and the ball's radius is 0.04, so the ball drops from 0.2 to rest
  // with its centre near 0.09. The 180 steps give it three seconds to land and fall asleep.
  Solid(Object("Floor", {0, 0}), Shape2D::Box({2, 0.05f}));
  Rigidbody2D& ball = Ball({0, 0.2f});
  PinBall::SleepBallPreventer preventer;
  preventer.AddBall(ball.GetGameObject().GetComponent<PinBall::BallPhysics>());
  Steps(180);
  // The push is meant for sleeping balls, so the rest of the test proves nothing unless the ball
  // really sleeps here.
  ASSERT_TRUE(ball.IsSleeping());
  const float x = ball.GetPosition().x;
  preventer.OnUpdate();
  EXPECT_FALSE(ball.IsSleeping());
  Steps(30);
  EXPECT_GT(ball.GetPosition().x, x);
  // An awake ball is left alone.
  const Engine::Vector2 v = ball.GetVelocity();
  preventer.OnUpdate();
  Steps(1);
  // The tolerance covers what a single step of rolling may change; a second push would show up as
  // a larger jump.
  EXPECT_NEAR(ball.GetVelocity().x, v.x, 0.02f);
}

TEST_F(TableTest, TheRetrieveAreaTakesBallsBackByLayerOnly) {
  // Without gravity both bodies keep their speed of 3: in 30 steps they go 1.5 down, from 0.5 to
  // -1, right through the area around 0.
  World().SetGravity({0, 0});
  Engine::GameObject& area = Object("RetrieveArea", {0, 0});
  Solid(area, Sensor({1, 0.1f}));
  auto* retrieve = area.AddComponent<PinBall::RetrieveArea>();
  int heard = 0;
  Engine::Subscription subscription = retrieve->RegisterOnRetrieveBallEvent([&] { ++heard; });
  auto pool = std::make_shared<GameFramework::DIPool>();
  Rigidbody2D& ball = Ball({0, 0.5f}, {0, -3});
  // The ball was not spawned from this pool. The return helper is what links them, so a retrieval
  // can switch the ball off and raise the pool's count to 1.
  ball.GetGameObject().GetComponent<PinBall::BallPhysics>()->SetReturnHelper(
      std::make_shared<GameFramework::PoolObjectReturnHelper>(pool));
  // The crate's layer is left at its default. At x 0.5 it still crosses the area, which reaches to
  // 1 on both sides, yet stays clear of the ball.
  Engine::GameObject& other = Object("Crate", {0.5f, 0.5f});
  Solid(other, Shape2D::Box({0.04f, 0.04f}), BodyType2D::Dynamic).SetVelocity({0, -3});
  Steps(30);
  EXPECT_EQ(heard, 1);
  EXPECT_FALSE(ball.GetGameObject().ActiveSelf()) << "back in its pool";
  EXPECT_EQ(pool->GetTotalPoolObjectCount(), 1);
  EXPECT_LT(other.GetTransform().Position().y, -0.5f) << "another layer passes through unheard";
}

// Angles are in degrees from straight up. Slot 0 may only lean to +x and slot 8 only to -x, while
// slot 4 leans both ways. An enabled funnel doubles the kick of the edge slots from 1 to 2 and
// leaves the middle slot at 1.
TEST_F(TableTest, SpringKicksStayInsideTheirRangeAndTheEdgeSlotsKickInward) {
  Engine::GameObject& object = Object("spring", {0, 0});
  auto* spring = object.AddComponent<PinBall::SpringPhysic>();
  spring->SetRandom(std::make_shared<Engine::Random>(11u));
  struct Case {
    int slot;
    bool funnel;
    float force;
    float minAngle;
    float maxAngle;
  };
  for (const Case& c : {Case{0, false, 1, -60, -1}, Case{8, false, 1, 1, 60}, Case{4, false, 1, -60, 60},
                        Case{0, true, 2, -60, -1}, Case{8, true, 2, 1, 60}, Case{4, true, 1, -60, 60}}) {
    spring->UpdateIndex(c.slot);
    spring->SetMagicFunnelItemSlot(c.funnel ? std::make_shared<EnabledFunnel>()
                                            : std::make_shared<PinBall::MagicFunnelItemCountPresenter>());
    // Both start outside every tested range, on the opposite side, so the first draw replaces
    // them.
    float lowest = 90, highest = -90;
    for (int i = 0; i < 400; ++i) {
      const Engine::Vector2 kick = spring->DrawKick();
      EXPECT_NEAR(kick.Magnitude(), c.force, 1e-4f) << c.slot;
      // Turned from up by the angle about z: a positive angle leans to -x.
      const float angle = std::atan2(-kick.x, kick.y) * 180.0f / 3.14159265f;
      // For example, a kick of (0.866, 0.5) gives atan2(-0.866, 0.5), which is -60 degrees, the
      // limit towards +x.
      lowest = std::min(lowest, angle);
      highest = std::max(highest, angle);
    }
    EXPECT_GE(lowest, c.minAngle - 1e-3f) << c.slot;
    EXPECT_LE(highest, c.maxAngle + 1e-3f) << c.slot;
    // The two checks above keep the draws inside the range; these two demand that they come within
    // 5 degrees of both ends, so a constant kick would fail.
    EXPECT_LT(lowest, c.minAngle + 5) << c.slot;
    EXPECT_GT(highest, c.maxAngle - 5) << c.slot;
  }
}

TEST_F(TableTest, ABallOnASpringIsKickedWhenItLandsAndAgainEveryStepWhileSlow) {
  World().SetGravity({0, -9.81f});
  // The same plate twice; only the first is a spring, too weak to lift the ball off, so the ball stays.
  struct Case {
    bool spring;
    bool asleep;
  };
  for (const Case c : {Case{true, false}, Case{false, true}}) {
    Engine::GameObject& object = Object("spring", {c.spring ? 0.0f : 5.0f, 0});
    // The plate's top is at 0.01, so a ball of radius 0.04 rests with its centre at 0.05, the
    // height checked below. The second plate stands 5 away because the first pair is still in the
    // world.
    Solid(object, Shape2D::Box({0.06f, 0.01f}));
    int landed = 0;
    if (c.spring) {
      auto* spring = object.AddComponent<PinBall::SpringPhysic>();
      spring->SetRandom(std::make_shared<Engine::Random>(5u));
      spring->UpdateIndex(4);
      spring->springForce = 0.05f;
      spring->RegisterOnCollisionEvent([&] { ++landed; });
    }
    Rigidbody2D& ball = Ball({c.spring ? 0.0f : 5.0f, 0.06f});
    Steps(120);
    // The plain plate has no listener, so its count has to stay 0.
    EXPECT_EQ(landed, c.spring ? 1 : 0) << "the listener hears the first touch only";
    EXPECT_LT(ball.GetVelocity().Magnitude(), PinBall::SpringPhysic::kReKickSpeed);
    EXPECT_NEAR(ball.GetPosition().y, 0.05f, 0.02f) << "still on its plate";
    EXPECT_EQ(ball.IsSleeping(), c.asleep) << "kicked every step, the ball never rests";
  }
}

TEST_F(TableTest, AFunnelStopsAnEnteringBallAndPullsItTowardItsPoint) {
  // With no gravity the stop and the pull are the only changes to the ball's velocity.
  World().SetGravity({0, 0});
  Engine::GameObject& target = Object("Target", {1, 0});
  Engine::GameObject& funnel = Object("funnel", {0, 0});
  Solid(funnel, Sensor({0.2f, 0.2f}));
  auto* force = funnel.AddComponent<PinBall::FunnelForce>();
  force->SetTargetPoint(&target.GetTransform());
  // At speed 6 the ball moves 0.1 a step. The sensor's edge is at -0.2 and the ball's radius is
  // 0.04, so they overlap on the third step, when the centre gets to -0.2.
  Rigidbody2D& ball = Ball({-0.5f, 0}, {6, 0});
  Steps(6);
  // Stopped at the entry, then a force of 10 for one step toward the point: 10 / 60 a second.
  EXPECT_NEAR(ball.GetVelocity().y, 0, 1e-4f);
  // A second step of force would give 20 / 60, far outside the tolerance, so this also shows that
  // the pull is not repeated on later steps.
  EXPECT_NEAR(ball.GetVelocity().x, 10.0f / 60.0f, 1e-3f);
}

TEST_F(TableTest, APushVolumePushesRisingBallsAlongItsForwardAndLeavesFallingOnes) {
  World().SetGravity({0, 0});
  Engine::GameObject& volume = Object("BoundingHelper", {0, 0});
  // Turning the volume by 90 degrees about x points its forward, normally +z, to -y, so it pushes
  // down.
  volume.GetTransform().SetLocalEulerAngles({90, 0, 0});
  Solid(volume, Sensor({1, 1}));
  auto* helper = volume.AddComponent<PinBall::BoundingHelper>();
  EXPECT_NEAR(helper->PushDirection().y, -1, 1e-5f);
  // Both balls start inside the sensor, one unit apart, and differ only in the sign of their
  // speed.
  Rigidbody2D& rising = Ball({-0.5f, 0}, {0, 0.5f});
  Rigidbody2D& falling = Ball({0.5f, 0}, {0, -0.5f});
  Steps(3);
  // Two stays of 2 / 60 each after the entry step's push.
  EXPECT_LT(rising.GetVelocity().y, 0.5f - 2 * 2.0f / 60.0f + 1e-3f);
  // This ball already moves along the push direction, so its speed must stay exactly as it was.
  EXPECT_NEAR(falling.GetVelocity().y, -0.5f, 1e-5f);
}

TEST_F(TableTest, ABallOutsideTheTableIsLoggedAndCountedAsRetrieved) {
  PinBallTest::PinBallGameRig rig(1'000'000'000, false, true);
  rig.Start(3000, 1);
  auto counter = rig.Get<PinBall::RetrieveBallCounter>();
  rig.Get<PinBall::PlayerControlView>()->TriggerShootButton();
  ASSERT_EQ(counter->GetRetrieveCount(), 1);
  PinBall::BallPhysics* ball = rig.Get<PinBall::SleepBallPreventer>()->GetAllBalls().at(0);
  ball->GetTransform().SetPosition({5, 5, 0});
  // Capturing starts before the frame that notices the ball, so its error line is among those
  // counted.
  TestSupport::CapturedLog log;
  rig.Frame();
  // The count falls from 1 to 0 just as for a ball that reached the retrieve area, although this
  // one never touched it.
  EXPECT_EQ(counter->GetRetrieveCount(), 0);
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, "a ball left the table"), 1);
  EXPECT_FALSE(ball->GetGameObject().ActiveSelf());
}

// Many seeded shots on the whole table: every ball comes back, the game is ready again after each shot,
// every ball drops into exactly one cup, and the coins and the score add up.
TEST(PinBallTable, SeededShotsAllComeBackAndTheCountsAddUp) {
  constexpr int kShots = 40;
  PinBallTest::PinBallGameRig rig(1'000'000'000, false, true);
  int ballsIn = 0;
  int points = 0;
  Engine::Subscription counted =
      rig.Get<PinBall::CupGroupView>()->RegisterBallInEvent([&](const PinBall::CupData& cup) {
        ++ballsIn;
        // Heart, FAIL and NoScore cups count as a ball in but add no points, so the sum here is
        // built independently of the game's own score.
        if (cup.type == PinBall::CupData::Type::SCORE || cup.type == PinBall::CupData::Type::BIG_PRIZE)
          points += cup.score;
      });
  // Heard on every cup: registered while no cup stands in the row yet.
  rig.Start(3000, 1);
  auto control = rig.Get<PinBall::PlayerControlView>();
  for (int shot = 0; shot < kShots; ++shot) {
    ASSERT_TRUE(rig.loop->IsReadyToShoot()) << shot;
    control->TriggerShootButton();
    // Twenty seconds at most for a ball, the pause and the new row.
    const bool ready = rig.UntilReady(1200);
    // The position, velocity and state of each remaining ball are gathered before the assertion,
    // so a shot that does not end reports where its ball got stuck.
    std::string where;
    for (PinBall::BallPhysics* ball : rig.Get<PinBall::SleepBallPreventer>()->GetAllBalls()) {
      const Engine::Vector3 at = ball->GetTransform().Position();
      where += fmt::format(" ({}, {}) v=({}, {}) active={} sleeping={}", at.x, at.y,
                           ball->GetRigidBody()->GetVelocity().x, ball->GetRigidBody()->GetVelocity().y,
                           ball->GetGameObject().ActiveInHierarchy(), ball->GetRigidBody()->IsSleeping());
    }
    ASSERT_TRUE(ready) << "shot " << shot << " did not end:" << where;
  }
  EXPECT_EQ(ballsIn, kShots);
  // One shot costs one credit: 40 shots leave 2960 of the 3000.
  EXPECT_EQ(rig.Get<PinBall::CreditPresenter>()->GetRemainCredits(), 3000 - kShots);
  EXPECT_EQ(rig.Get<PinBall::ScorePresenter>()->GetScore(), points);
  EXPECT_TRUE(rig.Get<PinBall::SleepBallPreventer>()->GetAllBalls().empty());
}

// The guns on the game's own modules: balls and barrel view per shot type, bursts over long frames, the
// rainbow shoot's save and restore, ball colours, the pool, and the aim sweep.
#include "pinball/core/guns.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/pools/object_pool.h"
#include "pinball/core/ball_shooter.h"
#include "pinball/core/balls.h"
#include "pinball/pin_ball_game_rig.h"

namespace {

using PinBallTest::PinBallGameRig;
namespace PinBall = GameLogic::PinBall;
using PinBall::ShotType;

struct Guns {
  explicit Guns(PinBallGameRig& rig)
      : assembler(rig.Get<PinBall::GunAssembler>()),
        shooter(rig.Get<PinBall::ContinuousShooter>()),
        barrel(rig.Get<PinBall::BallShooter>()),
        balls(rig.Get<PinBall::SleepBallPreventer>()) {}
  // One shot's burst, frame by frame with the given delta until it is over: the balls it handed out.
  int Burst(float delta = 1.0f / 60.0f) {
    const std::size_t before = balls->GetAllBalls().size();
    shooter->Shoot();
    for (int i = 0; i < 600 && shooter->IsShooting(); ++i) shooter->Update(delta);
    return static_cast<int>(balls->GetAllBalls().size() - before);
  }
  std::shared_ptr<PinBall::GunAssembler> assembler;
  std::shared_ptr<PinBall::ContinuousShooter> shooter;
  std::shared_ptr<PinBall::BallShooter> barrel;
  std::shared_ptr<PinBall::SleepBallPreventer> balls;
};

std::string ViewName(PinBall::BallShooter& barrel) { return barrel.GetCurrentView()->GetGameObject().Name(); }

}  // namespace

TEST(Guns, BallsAndBarrelViewPerShotType) {
  struct Case {
    const char* name;
    bool doubled;
    bool shotgun;
    int balls;
    ShotType assembled;
    const char* view;
  };
  // The table's double burst is two presses.
  for (const Case& c : {Case{"normal", false, false, 1, ShotType::NORMAL, "NormalShooter"},
                        Case{"double", true, false, 2, ShotType::DOUBLE, "DoubleShooter"},
                        Case{"shotgun", false, true, 3, ShotType::MULTIPLE, "MultiShooter"},
                        Case{"both", true, true, 6, ShotType::DOUBLEANDMULTIPLE, "SixShooter"}}) {
    PinBallGameRig rig;
    rig.Start(3000, 1);
    Guns guns(rig);
    if (c.doubled) guns.assembler->EnableDoubleShoot();
    if (c.shotgun) guns.assembler->SetShotGunBarrel();
    EXPECT_EQ(guns.Burst(), c.balls) << c.name;
    EXPECT_EQ(guns.assembler->GetAssembledShotType(), c.assembled) << c.name;
    EXPECT_EQ(ViewName(*guns.barrel), c.view) << c.name;
    // Switched back off, one ball from the normal barrel.
    guns.assembler->DisableDoubleShoot();
    guns.assembler->SetNormalGunBarrel();
    EXPECT_EQ(guns.Burst(), 1) << c.name;
    EXPECT_EQ(ViewName(*guns.barrel), "NormalShooter") << c.name;
  }
}

TEST(Guns, ALongFrameFiresAtMostOneMorePressAndARainbowBurstFiresItsCountInColours) {
  PinBallGameRig rig;
  rig.Start(3000, 1);
  Guns guns(rig);
  // Without colour balls every ball is purple.
  ASSERT_EQ(guns.Burst(), 1);
  EXPECT_EQ(guns.balls->GetAllBalls().front()->GetBallColor()->GetBallColor(),
            PinBall::BallColor::ColorType::Purple);
  // The rainbow shoot turns colour balls on itself.
  rig.Get<PinBall::Magazine>()->EnableColorBall(true);
  guns.assembler->EnableRainbowShoot(7);
  const std::size_t before = guns.balls->GetAllBalls().size();
  guns.shooter->Shoot();
  for (int frame = 1; frame <= 3; ++frame) {
    guns.shooter->Update(5.0f);
    EXPECT_EQ(guns.balls->GetAllBalls().size() - before, static_cast<std::size_t>(1 + frame));
  }
  for (int i = 0; i < 10; ++i) guns.shooter->Update(5.0f);
  EXPECT_FALSE(guns.shooter->IsShooting());
  ASSERT_EQ(guns.balls->GetAllBalls().size() - before, 7u);
  std::set<PinBall::BallColor::ColorType> colors;
  for (std::size_t i = before; i < guns.balls->GetAllBalls().size(); ++i)
    colors.insert(guns.balls->GetAllBalls()[i]->GetBallColor()->GetBallColor());
  EXPECT_GT(colors.size(), 1u);
  for (auto color : colors) EXPECT_LE(static_cast<int>(color), 6);
  EXPECT_EQ(guns.assembler->GetRainbowShootBallCount(), 7);
  EXPECT_EQ(ViewName(*guns.barrel), "UFOShooter");
}

TEST(Guns, TheRainbowShootRestoresTheShotgunTheDoubleBurstAndTheSixBarrelButKeepsTheNormalSweep) {
  PinBallGameRig rig;
  rig.Start(3000, 1);
  Guns guns(rig);
  guns.assembler->EnableDoubleShoot();
  guns.assembler->SetShotGunBarrel();
  guns.assembler->EnableRainbowShoot(5);
  EXPECT_TRUE(guns.assembler->IsRainbowShootMode());
  EXPECT_EQ(guns.assembler->GetShotType(), ShotType::RAINBOW);
  EXPECT_FALSE(guns.assembler->IsShotgunCurrent());
  EXPECT_EQ(guns.Burst(), 5);
  EXPECT_FLOAT_EQ(guns.barrel->indicaterMoveRange_, 0.6f);
  guns.assembler->DisableRainbowShoot();
  EXPECT_FALSE(guns.assembler->IsRainbowShootMode());
  EXPECT_TRUE(guns.assembler->IsShotgunCurrent());
  EXPECT_EQ(guns.assembler->GetShotType(), ShotType::DOUBLE);
  EXPECT_EQ(ViewName(*guns.barrel), "SixShooter");
  EXPECT_EQ(guns.Burst(), 6);
  EXPECT_FLOAT_EQ(guns.barrel->indicaterMoveRange_, 0.45f);
  EXPECT_FLOAT_EQ(guns.barrel->bobMoveSpeed_, 0.9f);
}

TEST(Guns, ThePoolMakesTwentyBallsAtSetUpAndNoMoreWhileAnyIsIdle) {
  PinBallGameRig rig;
  rig.Start(3000, 1);
  Guns guns(rig);
  Engine::Transform& pool = rig.Get<PinBall::BallPool>()->GetTransform();
  EXPECT_EQ(pool.ChildCount(), 20);
  guns.assembler->EnableRainbowShoot(20);
  EXPECT_EQ(guns.Burst(5.0f), 20);
  // Every ball of the pool is out: one more is made for the next.
  guns.assembler->DisableRainbowShoot();
  const int made = [&] {
    int count = 0;
    for (auto* object : rig.runtime.FindAllAny("Ball"))
      count += object->GetComponent<PinBall::BallPhysics>() ? 1 : 0;
    return count;
  }();
  EXPECT_EQ(made, 20);
  EXPECT_EQ(guns.Burst(), 1);
  EXPECT_EQ(static_cast<int>(rig.runtime.FindAllAny("Ball").size()), 21);
  // Back in the pool, a ball is handed out again instead of a new one.
  for (PinBall::BallPhysics* ball : guns.balls->GetAllBalls()) ball->Return();
  guns.balls->Clear();
  EXPECT_EQ(guns.Burst(), 1);
  EXPECT_EQ(static_cast<int>(rig.runtime.FindAllAny("Ball").size()), 21);
}

TEST(Guns, TheSweepRestartsOnTheRightBoundStopsAtAFixedAimAndGoesOnTowardTheLeft) {
  PinBallGameRig rig;
  rig.Start(3000, 1);
  Guns guns(rig);
  PinBall::ShootAngleRotater& rotater = *guns.barrel->GetRotater();
  const float middle = (rotater.GetLeftBound().x + rotater.GetRightBound().x) / 2;
  EXPECT_NEAR(rotater.GetRightBound().x - rotater.GetLeftBound().x, 0.9f, 1e-5f);
  rig.Frames(7);
  guns.barrel->SetMoveRange();
  EXPECT_FLOAT_EQ(guns.barrel->GetCurrentShootAngle(), 1.0f);
  rig.Frames(30);  // 0.5 s at 0.9 a second: 0.45 from the right bound, the middle
  EXPECT_NEAR(rotater.GetTransform().Position().x, middle, 0.02f);
  guns.barrel->SetShootAngle(0.25f);
  rig.Frames(20);
  EXPECT_FLOAT_EQ(guns.barrel->GetCurrentShootAngle(), 0.25f);
  guns.barrel->StopAtMiddlePosition();
  EXPECT_FLOAT_EQ(guns.barrel->GetCurrentShootAngle(), 0.5f);
  guns.barrel->StartMoveShootIndicater();
  rig.Frames(10);
  EXPECT_LT(guns.barrel->GetCurrentShootAngle(), 0.5f);
  // The aim is the indicator minus the barrel, not normalised: the launch speed follows it.
  PinBall::BallPhysics* ball = rig.Get<PinBall::Magazine>()->GetBullet();
  const Engine::Vector3 aim = guns.barrel->GetAimDirection();
  guns.barrel->Shoot(ball);
  EXPECT_NEAR(ball->GetRigidBody()->GetVelocity().x, aim.x * 5, 1e-4f);
  EXPECT_NEAR(ball->GetRigidBody()->GetVelocity().y, aim.y * 5, 1e-4f);
  EXPECT_EQ(ball->GetRigidBody()->GetBodyType(), Engine::BodyType2D::Dynamic);
}

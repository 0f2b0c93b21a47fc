/*
 * Tests 2D bodies as components of a Runtime: each frame feeds scaled time to a PhysicsWorld2D,
 * which moves the bodies in fixed steps, writes dynamic ones back to their objects and reports
 * contacts to listeners. The fixture builds bodies and runs frames of one step each, so results
 * follow from step counts. Moving an object by code moves its body as well.
 */
#include "engine/physics/rigidbody_2d.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/physics/layer_mask.h"

using namespace Engine;

namespace {

// Records contact calls as "enter:<other>", "stay:<other>", "exit:<other>".
class ContactLog : public Component, public IContactListener2D {
 public:
  void OnContactEnter2D(Rigidbody2D& other) override {
    calls.push_back("enter:" + other.GetGameObject().Name());
  }
  void OnContactStay2D(Rigidbody2D& other) override {
    calls.push_back("stay:" + other.GetGameObject().Name());
  }
  void OnContactExit2D(Rigidbody2D& other) override {
    calls.push_back("exit:" + other.GetGameObject().Name());
  }
  int Count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
  }
  std::vector<std::string> calls;
};

class Rigidbody2DTest : public ::testing::Test {
 protected:
  Rigidbody2D& Body(const char* name, Vector2 at, BodyType2D type, Shape2D shape) {
    GameObject& object = runtime_.CreateObject(name);
    object.GetTransform().SetPosition({at.x, at.y, 0});
    Rigidbody2D* body = object.AddComponent<Rigidbody2D>();
    body->SetBodyType(type);
    body->AddShape(shape);
    return *body;
  }
  Rigidbody2D& Ball(Vector2 at) {
    // With a mass of 1, an impulse of 2 is also a change in velocity of 2.
    Rigidbody2D& ball = Body("Ball", at, BodyType2D::Dynamic, Shape2D::Circle(0.05f));
    ball.SetMass(1);
    return ball;
  }
  // At a time scale of 1 the default delta makes exactly one world step per frame.
  void Frames(int count, float delta = PhysicsWorld2D::kStep) {
    for (int i = 0; i < count; ++i) runtime_.Step(delta);
  }
  // The world is an extension of the runtime, so each call gives the same one.
  PhysicsWorld2D& World() { return runtime_.Extension<PhysicsWorld2D>(); }
  Runtime runtime_;
};

}  // namespace

TEST_F(Rigidbody2DTest, ABallFallsOntoAFloorTouchesItOnceAndFallsAsleep) {
  // Box takes half extents, so the top of the floor is at y = 0.1, and a ball of radius 0.05 comes
  // to rest with its centre at 0.15.
  Rigidbody2D& floor = Body("Floor", {0, 0}, BodyType2D::Static, Shape2D::Box({1, 0.1f}));
  ContactLog* log = floor.GetGameObject().AddComponent<ContactLog>();
  Rigidbody2D& ball = Ball({0, 1});
  Frames(10);
  // The object follows its body, along -y.
  EXPECT_LT(ball.GetTransform().Position().y, 0.95f);
  EXPECT_FLOAT_EQ(ball.GetTransform().Position().y, ball.GetPosition().y);
  Frames(240);
  EXPECT_EQ(log->Count("enter:Ball"), 1);
  EXPECT_GT(log->Count("stay:Ball"), 10);
  EXPECT_EQ(log->Count("exit:Ball"), 0);
  EXPECT_NEAR(ball.GetPosition().y, 0.15f, 0.01f);
  EXPECT_TRUE(ball.IsSleeping());
}

TEST_F(Rigidbody2DTest, TheWorldStepsFromTheScaledTimeAtMostFiveStepsAFrame) {
  Rigidbody2D& ball = Ball({0, 1});
  struct Case {
    float timeScale;
    float delta;
    int steps;
  };
  // The cases share one world and their order matters, since time short of a whole step carries
  // over. The third value is the number of steps expected; a frame of 1.0 would need far more than
  // five, and the rest is dropped.
  for (const Case& c :
       {Case{1, PhysicsWorld2D::kStep, 1}, Case{0, PhysicsWorld2D::kStep, 0},
        Case{1, 2 * PhysicsWorld2D::kStep, 2}, Case{0.5f, PhysicsWorld2D::kStep, 0}, Case{1, 1.0f, 5}}) {
    runtime_.GetTime().SetTimeScale(c.timeScale);
    const auto before = World().StepCount();
    const float y = ball.GetPosition().y;
    runtime_.Step(c.delta);
    EXPECT_EQ(World().StepCount() - before, c.steps) << c.timeScale << " " << c.delta;
    if (c.steps == 0) {
      EXPECT_EQ(ball.GetPosition().y, y);
    }
  }
  // The half step left over makes a whole one with the next half frame.
  runtime_.GetTime().SetTimeScale(0.5f);
  const auto before = World().StepCount();
  runtime_.Step(PhysicsWorld2D::kStep);
  runtime_.Step(PhysicsWorld2D::kStep);
  // Had the long frame left its backlog behind, more than one step would run here.
  EXPECT_EQ(World().StepCount() - before, 1);
}

TEST_F(Rigidbody2DTest, ForcesActOverOneStepAndImpulsesAtOnce) {
  World().SetGravity({0, 0});
  struct Case {
    ForceMode2D mode;
    Vector2 push;
    float vx;
  };
  // A force acts for one step of 1/60: 60 / 60 = 1 and 1.2 / 60 = 0.02 for a mass of 1. An impulse
  // changes the velocity at once.
  for (const Case& c : {Case{ForceMode2D::Impulse, {2, 0}, 2}, Case{ForceMode2D::Force, {60, 0}, 1},
                        Case{ForceMode2D::Force, {1.2f, 0}, 0.02f}}) {
    Rigidbody2D& ball = Ball({0, 0});
    ball.AddForce(c.push, c.mode);
    Frames(1);
    EXPECT_NEAR(ball.GetVelocity().x, c.vx, 1e-4f);
    Frames(1);
    EXPECT_NEAR(ball.GetVelocity().x, c.vx, 1e-4f) << "a force is spent in its step";
    // The next ball starts at the same place, so this one is taken out of the world.
    ball.GetGameObject().SetActive(false);
  }
}

TEST_F(Rigidbody2DTest, SensorsReportOverlapsAndASwitchedOffBodyLeavesWithoutAnExit) {
  World().SetGravity({0, 0});
  // The sensor flag is set before the shape is handed over. The area spans x from -0.5 to 0.5.
  Rigidbody2D& area = Body("Area", {0, 0}, BodyType2D::Static, [] {
    Shape2D box = Shape2D::Box({0.5f, 0.5f});
    box.isSensor = true;
    return box;
  }());
  ContactLog* log = area.GetGameObject().AddComponent<ContactLog>();
  Rigidbody2D& ball = Ball({-1, 0});
  // One second at speed 3 carries the ball from -1 to about 2, in at one side and out at the
  // other.
  ball.SetVelocity({3, 0});
  Frames(60);
  EXPECT_EQ(log->Count("enter:Ball"), 1);
  EXPECT_EQ(log->Count("exit:Ball"), 1);
  EXPECT_GT(ball.GetPosition().x, 0.6f) << "a sensor does not block";

  // Placed inside by code, switched off there, switched on again: one more enter, no exit.
  log->calls.clear();
  // Setting the object's position moves the dynamic body too. Its velocity is cleared afterwards
  // because it is still moving from the first part.
  ball.GetTransform().SetPosition({0, 0, 0});
  ball.SetVelocity({0, 0});
  Frames(2);
  ball.GetGameObject().SetActive(false);
  Frames(2);
  ball.GetGameObject().SetActive(true);
  Frames(2);
  // One enter comes from being placed inside, the second from being switched on again.
  EXPECT_EQ(log->Count("enter:Ball"), 2);
  EXPECT_EQ(log->Count("exit:Ball"), 0);
  EXPECT_EQ(ball.GetVelocity().x, 0) << "switched on at rest";
}

TEST_F(Rigidbody2DTest, KinematicBodiesFollowTheirObjectAndTheLayerIsTheOthersCategory) {
  World().SetGravity({0, 0});
  Rigidbody2D& wall = Body("Wall", {5, 0}, BodyType2D::Kinematic, Shape2D::Box({0.1f, 1}));
  ContactLog* log = wall.GetGameObject().AddComponent<ContactLog>();
  Rigidbody2D& ball = Ball({0, 0});
  ball.GetGameObject().SetLayer(LayerMask::NameToLayer("Ball"));
  // Body added the shape while the object was still on its first layer, so the shapes are set
  // again after the change.
  ball.SetShapes({Shape2D::Circle(0.05f)});
  int ballLayer = -1;
  class LayerReader : public Component, public IContactListener2D {
   public:
    // Has to be set before the first contact, as the callback writes through it without a check.
    int* out = nullptr;
    void OnContactEnter2D(Rigidbody2D& other) override { *out = other.GetGameObject().Layer(); }
  };
  wall.GetGameObject().AddComponent<LayerReader>()->out = &ballLayer;
  Frames(1);
  EXPECT_TRUE(log->calls.empty());
  // The wall now spans x from 0 to 0.2 and reaches into the ball around 0.
  wall.GetTransform().SetPosition({0.1f, 0, 0});
  Frames(1);
  EXPECT_EQ(log->Count("enter:Ball"), 1);
  EXPECT_EQ(ballLayer, LayerMask::NameToLayer("Ball"));
  EXPECT_FLOAT_EQ(wall.GetPosition().x, 0.1f);
}

TEST_F(Rigidbody2DTest, TheObjectsScaleSizesTheShapesAndDestroyedBodiesLeaveTheWorld) {
  GameObject& object = runtime_.CreateObject("Scaled");
  // The scale is in place before the shape is added. Without it the ball would come to rest at 0.1
  // + 0.4 = 0.5.
  object.GetTransform().SetLocalScale({0.125f, 0.125f, 0.125f});
  object.GetTransform().SetPosition({0, 0.2f, 0});
  Rigidbody2D* ball = object.AddComponent<Rigidbody2D>();
  ball->SetBodyType(BodyType2D::Dynamic);
  ball->AddShape(Shape2D::Circle(0.4f));
  Body("Floor", {0, 0}, BodyType2D::Static, Shape2D::Box({1, 0.1f}));
  Frames(120);
  EXPECT_NEAR(ball->GetPosition().y, 0.15f, 0.01f) << "0.4 x 0.125 = a radius of 0.05";
  EXPECT_EQ(World().BodyCount(), 2);
  object.Destroy();
  // The count is read after one more frame, by which time the destroyed object's body is gone.
  Frames(1);
  EXPECT_EQ(World().BodyCount(), 1);
}

#pragma once
// The balls on the table and their way back: the pooled ball with its body and colour, the list of live
// balls with its push for sleeping ones, the retrieve area across the floor and the count of balls a shot
// still waits for.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object_template.h"
#include "engine/core/renderer.h"
#include "engine/core/subscription.h"
#include "engine/physics/rigidbody_2d.h"
#include "framework/pools/return_helpers.h"

namespace GameLogic::PinBall {

class GameSceneBounding;
class GunAssembler;
class ItemManager;

// The trail's colours of one ball colour.
struct BallTrialColor {
  Engine::Color start;
  Engine::Color end;
};

// The trail colours by colour type, set on the ball module.
struct BallColorSetting {
  std::array<BallTrialColor, 7> colors{};
};
// The table's colours: a trail fading from the colour to clear.
BallColorSetting DefaultBallColorSetting();

// A ball's looks: the texture of its colour on its material.
class BallColor : public Engine::Component {
 public:
  enum class ColorType { Red = 0, Orange = 1, Yellow = 2, Green = 3, Blue = 4, DrakBlue = 5, Purple = 6 };
  // Takes the renderer's material.
  void Setup();
  void SetBallColor(ColorType color);
  ColorType GetBallColor() const { return color_; }
  void SetParts(Engine::Renderer* renderer, std::array<Engine::Texture, 7> ballTextures) {
    renderer_ = renderer;
    ballTextures_ = std::move(ballTextures);
  }

 private:
  Engine::Renderer* renderer_ = nullptr;
  Engine::Material* material_ = nullptr;
  std::array<Engine::Texture, 7> ballTextures_;
  ColorType color_ = ColorType::Purple;
};

// One pooled ball: its body in the table's plane, its colour and trail.
class BallPhysics : public Engine::Component, public GameFramework::IPoolObject {
 public:
  // Once, when the pool makes it: looks taken, switched off.
  void SetUp();
  // The body's radius in the ball's own units.
  void SetColliderSize(float radius);
  void SetBallColor(BallColor::ColorType color);
  Engine::Rigidbody2D* GetRigidBody() const { return body_; }
  BallColor* GetBallColor() const { return color_; }
  void SetReturnHelper(std::shared_ptr<GameFramework::PoolObjectReturnHelper> helper) override {
    returnHelper_ = std::move(helper);
  }
  // Back under the pool object, into the pool, switched off.
  void Return() override;
  void SetParts(Engine::Rigidbody2D* body, BallColor* color, Engine::TrailRenderer* trail) {
    body_ = body;
    color_ = color;
    trail_ = trail;
  }

 private:
  Engine::Rigidbody2D* body_ = nullptr;
  BallColor* color_ = nullptr;
  Engine::TrailRenderer* trail_ = nullptr;
  std::shared_ptr<GameFramework::PoolObjectReturnHelper> returnHelper_;
  std::shared_ptr<BallColorSetting> ballColorSetting_;

 public:
  using InjectProperties = Engine::DI::Props<Engine::DI::Prop<&BallPhysics::SetReturnHelper>,
                                             Engine::DI::Prop<&BallPhysics::ballColorSetting_>>;
};
// "Ball": a kinematic bullet on the "Ball" layer, scaled 0.1 so that a radius of 0.4 is 0.04 on the table.
Engine::ObjectTemplate BallTemplate();

// Holds the idle balls as its children.
class BallPool : public Engine::Component {};
Engine::ObjectTemplate BallPoolTemplate();

// Selects the pool of normal balls.
struct NormalBallPoolTag {};

// The live balls of the table, in hand-out order.
class SleepBallPreventer {
 public:
  // The sideways push on a sleeping ball, every frame it sleeps.
  static constexpr Engine::Vector2 kPush{1.2f, 0.0f};
  void AddBall(BallPhysics* ball) { balls_.push_back(ball); }
  // Pushes every sleeping ball of the list.
  void OnUpdate();
  const std::vector<BallPhysics*>& GetAllBalls() const { return balls_; }
  void Clear() { balls_.clear(); }

 private:
  std::vector<BallPhysics*> balls_;
};
ENGINE_DI_FACTORY_DECL(SleepBallPreventer)

// Across the floor of the table: every ball that falls in goes back to the pool and is told to the one
// listener. Only objects on the "Ball" layer count.
class RetrieveArea : public Engine::Component, public Engine::IContactListener2D {
 public:
  Engine::Subscription RegisterOnRetrieveBallEvent(std::function<void()> action) {
    return onRetrieveBall_.Register(std::move(action));
  }
  // A ball fell in: back to its pool, then the listener.
  void RetrieveBall(BallPhysics& ball);
  void OnContactEnter2D(Engine::Rigidbody2D& other) override;

 private:
  Engine::SingleListener<> onRetrieveBall_;
};
// "RetrieveArea": a sensor 1.6 wide across the floor, below the cups.
Engine::ObjectTemplate RetrieveAreaTemplate();

// The table's balls over the frames: the sleep push, and a ball found outside the table (only a fault puts
// it there) counted as retrieved so that its shot ends.
class SceneBallHandler {
 public:
  using Inject = Engine::DI::Deps<SleepBallPreventer, RetrieveArea, GameSceneBounding>;
  SceneBallHandler(std::shared_ptr<SleepBallPreventer> preventer, std::shared_ptr<RetrieveArea> area,
                   std::shared_ptr<GameSceneBounding> bounding);
  virtual ~SceneBallHandler() = default;
  // Every frame of a started game.
  virtual void OnUpdate();
  // Game start and end: every ball still out back to the pool, the list emptied.
  virtual void ReturnAllBalls_();
  // All balls of a shot are back: the list emptied.
  virtual void Clear();

 protected:
  std::shared_ptr<SleepBallPreventer> preventer_;
  std::shared_ptr<RetrieveArea> area_;

 private:
  std::shared_ptr<GameSceneBounding> bounding_;
};
ENGINE_DI_FACTORY_DECL(SceneBallHandler)

// The balls of the current shot still to come back.
class RetrieveBallCounter {
 public:
  void SetRetrieveCount(int count) { retrieveCount_ = count; }
  // One ball back; the listener runs whenever the count is then 0 or less.
  void DecreaseRetrieveCount();
  bool IsAllBallRetrieved() const { return retrieveCount_ <= 0; }
  int GetRetrieveCount() const { return retrieveCount_; }
  void Initialize() { retrieveCount_ = 0; }
  Engine::Subscription RegisterOnAllBallRetrievedEvent(std::function<void()> action) {
    return onAllBallRetrieved_.Register(std::move(action));
  }

 private:
  int retrieveCount_ = 0;
  Engine::SingleListener<> onAllBallRetrieved_;
};
ENGINE_DI_FACTORY_DECL(RetrieveBallCounter)

class RetrieveBallHandler {
 public:
  using Inject = Engine::DI::Deps<RetrieveBallCounter, RetrieveArea, GunAssembler, ItemManager>;
  RetrieveBallHandler(std::shared_ptr<RetrieveBallCounter> counter, std::shared_ptr<RetrieveArea> area,
                      std::shared_ptr<GunAssembler> gunAssembler, std::shared_ptr<ItemManager> itemManager);
  // Each ball in the area counts down.
  void SetUp();
  void Initialize() { counter_->Initialize(); }
  // The balls the next shot puts on the table, from the items and the gun as they are before the shot.
  void UpdateRetrieveBallCount();
  Engine::Subscription RegisterOnAllBallRetrievedEvent(std::function<void()> action) {
    return counter_->RegisterOnAllBallRetrievedEvent(std::move(action));
  }

 private:
  std::shared_ptr<RetrieveBallCounter> counter_;
  std::shared_ptr<RetrieveArea> area_;
  std::shared_ptr<GunAssembler> gunAssembler_;
  std::shared_ptr<ItemManager> itemManager_;
  Engine::Subscription retrieved_;
};
ENGINE_DI_FACTORY_DECL(RetrieveBallHandler)

}  // namespace GameLogic::PinBall

#pragma once
// The table's scripted forces besides gravity, pins and walls: the springs of empty cup slots kick balls
// back up, funnels pull a ball toward a point once, push volumes push rising balls along their forward
// direction. Also the table itself: its boundary with walls, pins and push volumes.
#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object_template.h"
#include "engine/physics/rigidbody_2d.h"

namespace Engine {
class Animator;
class Random;
class Transform;
}  // namespace Engine

namespace GameLogic::PinBall {

class MagicFunnelItemCountPresenter;

// The spring that fills an empty slot of the cup row.
class SpringPhysic : public Engine::Component, public Engine::IContactListener2D {
 public:
  // A touching body slower than this is kicked again every step.
  static constexpr float kReKickSpeed = 3.0f;
  float springForce = 1.0f;

  void UpdateIndex(int cupIndex) { cupIndex_ = cupIndex; }
  int GetCupIndex() const { return cupIndex_; }
  // Switched on and the model back at its rest.
  void Enable();
  void SetMagicFunnelItemSlot(std::shared_ptr<MagicFunnelItemCountPresenter> presenter) {
    magicFunnelItemCountPresenter_ = std::move(presenter);
  }
  bool HasMagicFunnelItemSlot() const { return magicFunnelItemCountPresenter_ != nullptr; }
  void SetRandom(std::shared_ptr<Engine::Random> random) { random_ = std::move(random); }
  void SetModel(Engine::Animator* animator, Engine::Transform* model, Engine::Vector3 restPosition) {
    animator_ = animator;
    model_ = model;
    restPosition_ = restPosition;
  }
  // The one listener of a ball starting to touch the spring.
  void RegisterOnCollisionEvent(std::function<void()> action) { onCollision_ = std::move(action); }
  // The kick's impulse for this slot: the spring's up times the force, turned by a drawn angle about z.
  Engine::Vector2 DrawKick();
  void OnContactEnter2D(Engine::Rigidbody2D& other) override;
  void OnContactStay2D(Engine::Rigidbody2D& other) override;

  int goldenCupIndex_ = 0;

 private:
  void AddForce_(Engine::Rigidbody2D& body);

  int cupIndex_ = 0;
  std::shared_ptr<MagicFunnelItemCountPresenter> magicFunnelItemCountPresenter_;
  std::shared_ptr<Engine::Random> random_;
  Engine::Animator* animator_ = nullptr;
  Engine::Transform* model_ = nullptr;
  Engine::Vector3 restPosition_;
  std::function<void()> onCollision_ = [] {};
};

// Pulls a body that enters it toward the target point, once.
class FunnelForce : public Engine::Component, public Engine::IContactListener2D {
 public:
  float force_ = 10.0f;
  void SetTargetPoint(Engine::Transform* target) { targetPoint_ = target; }
  void OnContactEnter2D(Engine::Rigidbody2D& other) override;

 private:
  Engine::Transform* targetPoint_ = nullptr;
};

// Pushes a rising ball inside it along its forward direction, every step.
class BoundingHelper : public Engine::Component, public Engine::IContactListener2D {
 public:
  static constexpr float kForce = 2.0f;
  void OnContactStay2D(Engine::Rigidbody2D& other) override;
  void OnContactEnter2D(Engine::Rigidbody2D& other) override { OnContactStay2D(other); }
  // The push direction in the table's plane.
  Engine::Vector2 PushDirection() const;
};

// The table's boundary object; a ball outside its rectangle has left the table.
class GameSceneBounding : public Engine::Component {
 public:
  static constexpr float kHalfWidth = 0.72f;
  static constexpr float kBottom = -0.6f;
  static constexpr float kTop = 2.0f;
  // In the table's own space.
  bool Contains(Engine::Vector3 world) const;
};

// Marks the table's top.
class TopBound : public Engine::Component {};

// Marks the table's background object.
class PinBallBackground : public Engine::Component {};

// "GameSceneBounding": the closed table, walls around x in [-0.68, 0.68] and y in [-0.5, 1.9], staggered pins
// between the barrel and the cups, push volumes along both side walls that send rising balls back down.
Engine::ObjectTemplate GameSceneBoundingTemplate();
Engine::ObjectTemplate PinBallBackgroundTemplate();

}  // namespace GameLogic::PinBall

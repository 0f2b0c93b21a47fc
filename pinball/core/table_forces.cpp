/*
 * Moves balls by script where plain physics is not enough, and builds the table they move on.
 * Springs, funnels and push volumes are contact listeners: each filters the touching body, works
 * out a direction in the x-y plane and adds a force or impulse to it. The templates at the end
 * create the walls, the pins and the two push volumes from shared measures, so a change to a wall
 * constant moves several parts together.
 */
#include "pinball/core/table_forces.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "pinball/core/balls.h"
#include "pinball/luckygame/items.h"

namespace GameLogic::PinBall {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// Positive degrees turn counterclockwise: (0, 1) turned by 60 becomes about (-0.87, 0.5).
Engine::Vector2 Turned(Engine::Vector2 v, float degrees) {
  const float c = std::cos(degrees * kDegToRad);
  const float s = std::sin(degrees * kDegToRad);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Engine::Vector2 InPlane(Engine::Vector3 v) { return {v.x, v.y}; }

}  // namespace

void SpringPhysic::Enable() {
  GetGameObject().SetActive(true);
  if (model_ != nullptr) model_->SetLocalPosition(restPosition_);
}

Engine::Vector2 SpringPhysic::DrawKick() {
  Engine::Random& random = random_ != nullptr ? *random_ : GetRuntime().GetRandom();
  // The end slots kick to one side only: with up along +y, slot 8 draws 1 to 60 degrees and sends
  // the ball toward -x, slot 0 mirrors that toward +x. The slots between may kick either way.
  float angle = cupIndex_ == 8   ? random.Range(1.0f, 60.0f)
                : cupIndex_ == 0 ? random.Range(-60.0f, -1.0f)
                                 : random.Range(-60.0f, 60.0f);
  float force = springForce;
  const bool edge = cupIndex_ == 0 || cupIndex_ == 8;
  // An enabled magic funnel doubles the kick of the end slots. If the golden cup is the direct
  // neighbour, 7 beside 8 or 1 beside 0, a fixed small angle replaces the drawn one; the draw has
  // already been made, so the random sequence advances all the same.
  if (edge && magicFunnelItemCountPresenter_ != nullptr &&
      magicFunnelItemCountPresenter_->IsMagicFunnelEnable()) {
    force = 2 * springForce;
    if (goldenCupIndex_ == 7 && cupIndex_ == 8) angle = 4.502456f;
    if (goldenCupIndex_ == 1 && cupIndex_ == 0) angle = -4.502456f;
  }
  const Engine::Vector2 up = InPlane(GetTransform().Rotation() * Engine::Vector3::Up());
  return Turned({up.x * force, up.y * force}, angle);
}

void SpringPhysic::AddForce_(Engine::Rigidbody2D& body) {
  body.AddForce(DrawKick(), Engine::ForceMode2D::Impulse);
  if (animator_ != nullptr) animator_->Play("Spring", -1, 0.0f);
}

void SpringPhysic::OnContactEnter2D(Engine::Rigidbody2D& other) {
  if (other.GetBodyType() != Engine::BodyType2D::Dynamic) return;
  AddForce_(other);
  onCollision_();
}

void SpringPhysic::OnContactStay2D(Engine::Rigidbody2D& other) {
  if (other.GetBodyType() != Engine::BodyType2D::Dynamic) return;
  // Kicks a ball that has slowed down on the spring again, without onCollision_, so the listener
  // hears of the first touch only.
  if (other.GetVelocity().Magnitude() < kReKickSpeed) AddForce_(other);
}

void FunnelForce::OnContactEnter2D(Engine::Rigidbody2D& other) {
  if (other.GetBodyType() != Engine::BodyType2D::Dynamic || targetPoint_ == nullptr) return;
  // Stopped first, so the earlier motion does not bend the pull. A body exactly on the target
  // stays stopped and gets no force.
  other.SetVelocity({0, 0});
  const Engine::Vector3 to = targetPoint_->Position() - other.GetTransform().Position();
  const Engine::Vector2 direction = InPlane(to);
  const float length = direction.Magnitude();
  if (length <= 0) return;
  other.AddForce({direction.x / length * force_, direction.y / length * force_}, Engine::ForceMode2D::Force);
}

// Flattened to the plane and scaled back to length 1, so a tilt does not weaken the push. A
// forward straight along z leaves no direction and gives zero, hence no push.
Engine::Vector2 BoundingHelper::PushDirection() const {
  const Engine::Vector2 forward = InPlane(GetTransform().Rotation() * Engine::Vector3::Forward());
  const float length = forward.Magnitude();
  return length > 0 ? Engine::Vector2{forward.x / length, forward.y / length} : Engine::Vector2{};
}

void BoundingHelper::OnContactStay2D(Engine::Rigidbody2D& other) {
  if (other.GetGameObject().GetComponent<BallPhysics>() == nullptr) return;
  if (!(other.GetVelocity().y > 0)) return;
  const Engine::Vector2 push = PushDirection();
  other.AddForce({push.x * kForce, push.y * kForce}, Engine::ForceMode2D::Force);
}

bool GameSceneBounding::Contains(Engine::Vector3 world) const {
  const Engine::Vector3 local = GetTransform().InverseTransformPoint(world);
  // The edges count as inside. The limits lie a little beyond the walls' inner faces, 0.72 against
  // 0.68 at the sides, so a ball touching a wall is still on the table.
  return std::fabs(local.x) <= kHalfWidth && local.y >= kBottom && local.y <= kTop;
}

namespace {

constexpr float kWallX = 0.68f;
constexpr float kFloorY = -0.5f;
constexpr float kTopY = 1.9f;

Engine::Rigidbody2D& StaticBody(Engine::GameObject& object) {
  return *object.AddComponent<Engine::Rigidbody2D>();
}

Engine::Shape2D Solid(Engine::Shape2D shape, float restitution) {
  shape.restitution = restitution;
  shape.friction = 0.1f;
  return shape;
}

}  // namespace

Engine::ObjectTemplate GameSceneBoundingTemplate() {
  return Engine::ObjectTemplate("GameSceneBounding", [](Engine::GameObject& table) {
    table.AddComponent<GameSceneBounding>();
    // The closed frame: both sides, the top above the barrel and the floor under the retrieve area.
    Engine::GameObject& walls = table.CreateChild("Walls");
    Engine::Rigidbody2D& frame = StaticBody(walls);
    const float midY = (kFloorY + kTopY) / 2;
    // (1.9 + 0.5) / 2 + 0.05 = 1.25 around a middle of 0.7: the sides run from -0.55 to 1.95 and
    // overlap the top and the floor, leaving no gap at the corners.
    const float halfHeight = (kTopY - kFloorY) / 2 + 0.05f;
    // The centre sits half a thickness further out, at 0.73, which keeps the inner face at 0.68.
    frame.AddShape(Solid(Engine::Shape2D::Box({0.05f, halfHeight}, {-kWallX - 0.05f, midY}), 0.4f));
    frame.AddShape(Solid(Engine::Shape2D::Box({0.05f, halfHeight}, {kWallX + 0.05f, midY}), 0.4f));
    frame.AddShape(Solid(Engine::Shape2D::Box({kWallX + 0.1f, 0.05f}, {0, kTopY + 0.05f}), 0.4f));
    // The floor has no bounce, unlike the other three sides.
    frame.AddShape(Solid(Engine::Shape2D::Box({kWallX + 0.1f, 0.05f}, {0, kFloorY - 0.05f}), 0.0f));
    walls.CreateChild("TopBound").AddComponent<TopBound>()->GetTransform().SetLocalPosition({0, kTopY, 0});
    // Staggered rows: a ball 0.08 across passes between two pins 0.15 apart, and between a wall and the
    // outermost pin of a row (a narrower gap would hold a ball for ever).
    Engine::GameObject& pins = table.CreateChild("Pins");
    Engine::Rigidbody2D& pinBodies = StaticBody(pins);
    for (int row = 0; row < 7; ++row) {
      const float y = 0.3f + 0.15f * static_cast<float>(row);
      const bool shifted = row % 2 == 1;
      for (int column = -4; column <= 4; ++column) {
        const float x = 0.15f * static_cast<float>(column) + (shifted ? 0.075f : 0.0f);
        // Unshifted rows lose their pins at 0.6 on both sides, which would leave 0.68 - 0.6 -
        // 0.015 = 0.065 to the wall. Shifted rows end at 0.525 and leave 0.14.
        if (std::fabs(x) > 0.55f) continue;
        pinBodies.AddShape(Solid(Engine::Shape2D::Circle(0.015f, {x, y}), 0.5f));
      }
    }
    // Along both side walls above the pins: a ball rising there is pushed back down.
    for (const float x : {-kWallX + 0.08f, kWallX - 0.08f}) {
      Engine::GameObject& volume = table.CreateChild(x < 0 ? "LeftBoundingHelper" : "RightBoundingHelper");
      volume.GetTransform().SetLocalPosition({x, 1.45f, 0});
      // Its forward along -y.
      volume.GetTransform().SetLocalEulerAngles({90, 0, 0});
      Engine::Shape2D box = Engine::Shape2D::Box({0.08f, 0.3f});
      // A sensor reports contacts without blocking, so balls can pass through the volume while it
      // pushes them.
      box.isSensor = true;
      StaticBody(volume).AddShape(box);
      volume.AddComponent<BoundingHelper>();
    }
  });
}

Engine::ObjectTemplate PinBallBackgroundTemplate() {
  return Engine::ObjectTemplate("PinBallBackground", [](Engine::GameObject& object) {
    object.AddComponent<PinBallBackground>();
    object.AddComponent<Engine::Renderer>();
  });
}

}  // namespace GameLogic::PinBall

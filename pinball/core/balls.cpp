/*
 * Builds the pooled balls, brings them home and counts them down until a shot is over. The
 * template wires up a ball; SetUp then finds its material and switches it off until it is used. A
 * ball that touches the floor sensor, or is found outside the table, goes through
 * RetrieveArea::RetrieveBall, which returns it to the pool and then tells the listener that lowers
 * the shot's count. When that count reaches zero, the all-retrieved event runs. The count has to
 * be set for a shot before its balls come back, and returned balls stay in the live list until it
 * is cleared.
 */
#include "pinball/core/balls.h"

#include <fmt/format.h>

#include <string>

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/layer_mask.h"
#include "framework/exceptions.h"
#include "framework/logging/game_logger.h"
#include "pinball/core/guns.h"
#include "pinball/core/table_forces.h"
#include "pinball/luckygame/items.h"

namespace GameLogic::PinBall {

namespace {

constexpr const char* kMainTexture = "_MainTex";
// Same order as ColorType, because the enum value is the index into the textures built from these
// names. The spelling is part of the texture name, so Blue gives "BallBlue" and the next one
// "BallDrakBlue".
constexpr const char* kColorNames[7] = {"Red", "Orange", "Yellow", "Green", "Blue", "DrakBlue", "Purple"};

}  // namespace

BallColorSetting DefaultBallColorSetting() {
  constexpr Engine::Color kColors[7] = {{1, 0.2f, 0.2f},    {1, 0.6f, 0.1f}, {1, 0.9f, 0.2f},
                                        {0.3f, 0.9f, 0.3f}, {0.3f, 0.6f, 1}, {0.2f, 0.2f, 0.8f},
                                        {0.7f, 0.3f, 0.9f}};
  BallColorSetting setting;
  for (std::size_t i = 0; i < 7; ++i) {
    // Both ends share the same red, green and blue, so the trail changes in opacity alone: Red
    // runs from (1, 0.2, 0.2) to that same colour with alpha 0.
    Engine::Color end = kColors[i];
    end.a = 0;
    setting.colors[i] = {kColors[i], end};
  }
  return setting;
}

void BallColor::Setup() {
  // Keeps the material after the first lookup, so a repeated call changes nothing. Without a
  // renderer the material stays null and SetBallColor merely remembers the colour.
  if (material_ == nullptr && renderer_ != nullptr) material_ = &renderer_->GetMaterial();
}

void BallColor::SetBallColor(ColorType color) {
  color_ = color;
  if (material_ != nullptr)
    material_->SetTexture(kMainTexture, ballTextures_[static_cast<std::size_t>(color)]);
}

void BallPhysics::SetUp() {
  if (color_ != nullptr) color_->Setup();
  GetGameObject().SetActive(false);
}

void BallPhysics::SetColliderSize(float radius) {
  if (body_ != nullptr) body_->SetShapes({Engine::Shape2D::Circle(radius)});
}

void BallPhysics::SetBallColor(BallColor::ColorType color) {
  if (color_ != nullptr) color_->SetBallColor(color);
  // The trail is recoloured when both the renderer and the injected settings are there; otherwise
  // it keeps its colours while the ball itself still changes.
  if (trail_ != nullptr && ballColorSetting_ != nullptr) {
    const BallTrialColor& colors = ballColorSetting_->colors[static_cast<std::size_t>(color)];
    trail_->SetStartColor(colors.start);
    trail_->SetEndColor(colors.end);
  }
}

void BallPhysics::Return() {
  // Checked before anything is touched, so a ball without a helper throws while still active and
  // in its old place.
  if (returnHelper_ == nullptr)
    throw GameFramework::NullReferenceException(
        "BallPhysics: returned before its pool gave it a return helper");
  returnHelper_->ReturnToPool(this);
  // The inactive state also marks the ball as returned: SceneBallHandler reads it to avoid
  // handling the same ball twice.
  GetGameObject().SetActive(false);
}

Engine::ObjectTemplate BallTemplate() {
  return Engine::ObjectTemplate("Ball", [](Engine::GameObject& object) {
    object.SetLayer(Engine::LayerMask::NameToLayer("Ball"));
    object.GetTransform().SetLocalScale({0.1f, 0.1f, 0.1f});
    auto* body = object.AddComponent<Engine::Rigidbody2D>();
    body->SetBodyType(Engine::BodyType2D::Kinematic);
    body->SetBullet(true);
    body->SetMass(1);
    Engine::Shape2D shape = Engine::Shape2D::Circle(0.4f);
    shape.restitution = 0.35f;
    shape.friction = 0.1f;
    body->AddShape(shape);
    auto* renderer = object.AddComponent<Engine::Renderer>();
    auto* color = object.AddComponent<BallColor>();
    std::array<Engine::Texture, 7> textures;
    for (std::size_t i = 0; i < 7; ++i) textures[i] = Engine::Texture(std::string("Ball") + kColorNames[i]);
    color->SetParts(renderer, textures);
    // The ball keeps plain pointers to components of its own object; they are not owned through
    // these pointers.
    object.AddComponent<BallPhysics>()->SetParts(body, color, object.AddComponent<Engine::TrailRenderer>());
  });
}

Engine::ObjectTemplate BallPoolTemplate() {
  return Engine::ObjectTemplate("BallPool",
                                [](Engine::GameObject& object) { object.AddComponent<BallPool>(); });
}

void SleepBallPreventer::OnUpdate() {
  for (BallPhysics* ball : balls_) {
    // The list can still hold balls already returned during this shot, so this also looks at the
    // bodies of inactive balls. Entries themselves must not be null.
    Engine::Rigidbody2D* body = ball->GetRigidBody();
    if (body != nullptr && body->IsSleeping()) body->AddForce(kPush, Engine::ForceMode2D::Force);
  }
}

void RetrieveArea::RetrieveBall(BallPhysics& ball) {
  // The ball goes back first, so a listener that ends the shot finds it already inactive. If
  // Return throws, the listener is not told and the count stays as it was.
  ball.Return();
  onRetrieveBall_.Invoke();
}

void RetrieveArea::OnContactEnter2D(Engine::Rigidbody2D& other) {
  Engine::GameObject& object = other.GetGameObject();
  if (object.Layer() != Engine::LayerMask::NameToLayer("Ball")) return;
  // An object on the ball layer that has no BallPhysics is ignored.
  if (auto* ball = object.GetComponent<BallPhysics>()) RetrieveBall(*ball);
}

Engine::ObjectTemplate RetrieveAreaTemplate() {
  return Engine::ObjectTemplate("RetrieveArea", [](Engine::GameObject& object) {
    object.GetTransform().SetLocalPosition({0.0f, -0.35f, 0.0f});
    auto* body = object.AddComponent<Engine::Rigidbody2D>();
    Engine::Shape2D area = Engine::Shape2D::Box({0.8f, 0.1f});
    // A sensor reports the contact without pushing the ball away, so balls drop through the area
    // instead of bouncing on it.
    area.isSensor = true;
    body->AddShape(area);
    object.AddComponent<RetrieveArea>();
  });
}

SceneBallHandler::SceneBallHandler(std::shared_ptr<SleepBallPreventer> preventer,
                                   std::shared_ptr<RetrieveArea> area,
                                   std::shared_ptr<GameSceneBounding> bounding)
    : preventer_(std::move(preventer)), area_(std::move(area)), bounding_(std::move(bounding)) {}

void SceneBallHandler::OnUpdate() {
  preventer_->OnUpdate();
  // By index and by copy: a retrieval may end the shot and empty the list.
  const std::vector<BallPhysics*> balls = preventer_->GetAllBalls();
  for (BallPhysics* ball : balls) {
    // A ball retrieved earlier in the shot is inactive but still listed; skipping it keeps it from
    // being counted a second time.
    if (!ball->GetGameObject().ActiveInHierarchy()) continue;
    const Engine::Vector3 at = ball->GetTransform().Position();
    if (bounding_->Contains(at)) continue;
    Logging::GameLogger::Log(
        Logging::LogLevelEnum::Error,
        fmt::format("SceneBallHandler: a ball left the table at ({}, {}); counted as retrieved", at.x, at.y));
    // Takes the same path as a ball that touches the floor sensor, so the count falls by one and
    // the shot can still end.
    area_->RetrieveBall(*ball);
  }
}

void SceneBallHandler::ReturnAllBalls_() {
  // Balls already back stay where they are: the pool refuses a second return.
  for (BallPhysics* ball : preventer_->GetAllBalls()) {
    // Calls Return directly rather than RetrieveBall, so no listener runs: the shot's count is
    // untouched and nothing clears the list while it is being walked. ActiveSelf also catches a
    // ball that is switched on beneath an inactive parent.
    if (ball->GetGameObject().ActiveSelf()) ball->Return();
  }
  Clear();
}

void SceneBallHandler::Clear() { preventer_->Clear(); }

void RetrieveBallCounter::DecreaseRetrieveCount() {
  // With a count of 3, the first two balls leave 2 and 1 and stay silent; the third leaves 0 and
  // runs the listener. A further ball would give -1 and run it again.
  --retrieveCount_;
  if (retrieveCount_ <= 0) onAllBallRetrieved_.Invoke();
}

RetrieveBallHandler::RetrieveBallHandler(std::shared_ptr<RetrieveBallCounter> counter,
                                         std::shared_ptr<RetrieveArea> area,
                                         std::shared_ptr<GunAssembler> gunAssembler,
                                         std::shared_ptr<ItemManager> itemManager)
    : counter_(std::move(counter)),
      area_(std::move(area)),
      gunAssembler_(std::move(gunAssembler)),
      itemManager_(std::move(itemManager)) {}

void RetrieveBallHandler::SetUp() {
  // Links the area to the counter: from here on, a retrieved ball lowers the count whether it came
  // by the sensor or by the check for balls outside the table.
  retrieved_ = area_->RegisterOnRetrieveBallEvent([this] { counter_->DecreaseRetrieveCount(); });
}

void RetrieveBallHandler::UpdateRetrieveBallCount() {
  // Rainbow mode takes precedence: the gun's own number is used as it is, and the multiple and
  // double shoot items do not alter it.
  if (gunAssembler_->IsRainbowShootMode()) {
    counter_->SetRetrieveCount(gunAssembler_->GetRainbowShootBallCount());
    return;
  }
  int count = itemManager_->IsMultipleShootEnable() ? 3 : 1;
  // The two items multiply. With both on and a double-shoot count of 2, the shot waits for 3 * 2 =
  // 6 balls; with double shoot alone it waits for 1 * 2 = 2.
  if (itemManager_->IsDoubleShootEnable()) count *= gunAssembler_->GetDoubleShootBallCount();
  counter_->SetRetrieveCount(count);
}

ENGINE_DI_FACTORY(SleepBallPreventer)
ENGINE_DI_FACTORY(SceneBallHandler)
ENGINE_DI_FACTORY(RetrieveBallCounter)
ENGINE_DI_FACTORY(RetrieveBallHandler)

}  // namespace GameLogic::PinBall

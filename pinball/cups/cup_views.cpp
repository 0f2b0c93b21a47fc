/*
 * Builds the cups and turns ball contacts into animation, sound and events. The templates give a
 * cup a view plus child objects whose CupCollision and CupTrigger components point back to it as
 * their root. A ball that hits a wall or passes the sensor inside reaches the view through these,
 * and the view plays its CupAction, runs the hook of its kind and, for a ball that went in, tells
 * the listener with the cup's data. That data has to be set before balls can arrive, since scoring
 * and the spring's index read it.
 */
#include "pinball/cups/cup_views.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/sprite_renderer.h"
#include "engine/core/transform.h"
#include "engine/physics/layer_mask.h"
#include "framework/numbers/sprite_number.h"
#include "pinball/core/pin_ball_sound.h"
#include "pinball/core/table_forces.h"
#include "slotgame/pinball_cup/cup_action.h"

namespace GameLogic::PinBall {

void CupView::SetOriginalFaceMaterialBlock(const Engine::MaterialPropertyBlock& block) {
  // Without a CupAction the block is dropped and not kept for later, so the action must be set
  // before the three face blocks.
  if (cupAction_ != nullptr) cupAction_->SetOriginalFaceMaterialBlock(block);
}

void CupView::SetCollisionFaceMaterialBlock(const Engine::MaterialPropertyBlock& block) {
  if (cupAction_ != nullptr) cupAction_->SetCollisionFaceMaterialBlock(block);
}

void CupView::SetScoreFaceMaterialBlock(const Engine::MaterialPropertyBlock& block) {
  if (cupAction_ != nullptr) cupAction_->SetScoreFaceMaterialBlock(block);
}

void CupView::AttachToParent(Engine::Transform& parent) { GetTransform().SetParent(&parent, false); }

void CupView::SetCupData(const CupData& data) {
  // Stored before the hook runs, so a hook that asks GetCupData sees the new data.
  cupData_ = data;
  SetCupDataHook_(data);
}

void CupView::ShowCup(int slot) {
  // The cup is moved while still inactive, so it doesn't appear for a moment in its former slot.
  SetCupOffset_(slot);
  GetGameObject().SetActive(true);
}

// Takes the cup out of play; its data and position stay until the next SetCupData and ShowCup.
void CupView::Reset() {
  if (cupAction_ != nullptr) cupAction_->Reset();
  GetGameObject().SetActive(false);
}

// The value is the position within the parent given to AttachToParent, which is the slot offset
// that ShowCup set.
Engine::Vector3 CupView::GetWorldPosition() const { return GetTransform().LocalPosition(); }

void CupView::OnReceiveCollision() {
  if (cupAction_ != nullptr) cupAction_->PlayCollisionAnim();
  PlaySound_(static_cast<int>(PinBallSoundClip::Ball));
  OnCollisionHook_();
}

void CupView::OnReceiveTrigger() {
  if (cupAction_ != nullptr) cupAction_->PlayBallInAnim();
  OnTriggerHook_();
  // The listener gets a copy, so it may call SetCupData on this very cup without changing the data
  // it is reading.
  const CupData data = cupData_;
  onBallIn_.Invoke(data);
}

void CupView::PlaySound_(int clip) {
  // The clip travels as the int value of a PinBallSoundClip and is cast back here; a cup without a
  // sound player stays silent.
  if (soundPlayer_) soundPlayer_->Play(static_cast<PinBallSoundClip>(clip));
}

void CupView::SetCupOffset_(int slot) {
  // Slots count from 0 at the left, and the integer division picks the slot that stands at the
  // parent's origin. With seven cups, for example, slot 3 would be at 0 and slot 0 three widths to
  // its left.
  const float offset = width * static_cast<float>(slot - ArrangementData::CupCount / 2);
  GetTransform().SetLocalPosition(Engine::Vector3::Right() * offset);
}

void ScoreCup::SetUpHook_() {
  if (numberView_ != nullptr) numberView_->SetUp();
}

void ScoreCup::SetCupDataHook_(const CupData& data) {
  if (numberView_ != nullptr) numberView_->SetNumber(data.score);
}

void GoldCupView::SetUpHook_() {
  if (parts_.numberView != nullptr) parts_.numberView->SetUp();
}

void GoldCupView::SetCupDataHook_(const CupData& data) {
  if (parts_.numberView != nullptr) parts_.numberView->SetNumber(data.score);
}

namespace {

void TurnAboutZ(Engine::GameObject* wall, float degrees) {
  if (wall != nullptr) wall->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
}

void ShowPart(Engine::GameObject* part, bool shown) {
  if (part != nullptr) part->SetActive(shown);
}

}  // namespace

// Levels 1 to 3 set the tilt of the walls; any other level leaves the cup as it is. Angles are set
// outright and not added up, so going from 3 back to 1 gives 6 degrees and hides the sharp parts
// again.
void GoldCupView::SetCupLevel(int level) {
  float angle = 0.0f;
  bool sharp = false;
  switch (level) {
    case 1:
      angle = 6.0f;
      break;
    case 2:
      angle = 8.0f;
      break;
    case 3:
      angle = 12.4f;
      sharp = true;
      break;
    default:
      return;
  }
  // The walls mirror each other: level 2 turns the left one to -8 degrees and the right one to 8.
  TurnAboutZ(parts_.leftWall, -angle);
  TurnAboutZ(parts_.rightWall, angle);
  ShowPart(parts_.leftWallSharp, sharp);
  ShowPart(parts_.rightWallSharp, sharp);
}

void GoldCupView::EnableFunnel() { ShowPart(parts_.funnel, true); }

void GoldCupView::DisableFunnel() { ShowPart(parts_.funnel, false); }

void SpringCup::SetUpHook_() {
  // The spring must have been handed over by SetSpring before set-up; one that is set later would
  // bounce balls without the sound.
  if (spring_ != nullptr) spring_->RegisterOnCollisionEvent([this] { OnSpringCollision_(); });
}

void SpringCup::UpdateIndex() {
  if (spring_ == nullptr) return;
  // Takes the index from the cup's data, so call this after SetCupData whenever the cup gets a new
  // place.
  spring_->UpdateIndex(GetCupData().index);
  spring_->Enable();
}

void SpringCup::SetMagicFunnelItemSlot(std::shared_ptr<MagicFunnelItemCountPresenter> presenter) {
  if (spring_ != nullptr) spring_->SetMagicFunnelItemSlot(std::move(presenter));
}

void SpringCup::SetRandom(std::shared_ptr<Engine::Random> random) {
  if (spring_ != nullptr) spring_->SetRandom(std::move(random));
}

void SpringCup::OnSpringCollision_() { PlaySound_(static_cast<int>(PinBallSoundClip::Spring)); }

Engine::Vector3 CupCollision::OnBallCollision(Engine::Vector3 velocity) {
  if (root_ != nullptr) root_->OnReceiveCollision();
  // Adds a tenth to the vertical speed in whichever direction it points and leaves x alone: 2.0
  // becomes 2.2, and -2.0 becomes -2.2.
  velocity.y *= 1.1f;
  return velocity;
}

void CupCollision::OnContactEnter2D(Engine::Rigidbody2D& other) {
  // Other bodies touching the wall neither animate the cup nor have their speed changed.
  if (other.GetGameObject().Layer() != Engine::LayerMask::NameToLayer("Ball")) return;
  const Engine::Vector2 v = other.GetVelocity();
  const Engine::Vector3 after = OnBallCollision({v.x, v.y, 0.0f});
  // The velocity was read as a copy, so the change takes effect only once it is written back to
  // the ball.
  other.SetVelocity({after.x, after.y});
}

void CupTrigger::OnTriggerEnter() {
  if (root_ != nullptr) root_->OnReceiveTrigger();
}

void CupTrigger::OnContactEnter2D(Engine::Rigidbody2D& other) {
  // The layer test sits here and not in OnTriggerEnter, so a direct call of that method counts as
  // a ball whatever caused it.
  if (other.GetGameObject().Layer() == Engine::LayerMask::NameToLayer("Ball")) OnTriggerEnter();
}

namespace {

constexpr int kCupNumberDigits = 3;

GameFramework::Numbers::SpriteNumber* AddNumber(Engine::GameObject& cup) {
  Engine::GameObject& number = cup.CreateChild("numberView");
  for (int digit = 0; digit < kCupNumberDigits; ++digit)
    number.CreateChild("NumberSprite" + std::to_string(digit)).AddComponent<Engine::SpriteRenderer>();
  return number.AddComponent<GameFramework::Numbers::SpriteNumber>();
}

// A cup's walls stand 0.065 either side of its middle; a ball is 0.08 across.
constexpr float kWallX = 0.065f;

// The centre is relative to the body that gets the shape. BuildCup puts two walls on one body at
// -0.065 and 0.065; the golden cup passes a zero centre and moves each wall's object instead, so
// that it can be turned by itself.
Engine::Shape2D Wall(Engine::Vector2 center) {
  Engine::Shape2D wall = Engine::Shape2D::Box({0.005f, 0.05f}, center);
  wall.restitution = 0.3f;
  wall.friction = 0.1f;
  return wall;
}

// The looks, the body and the trigger volume every cup has; the golden cup's walls are its own parts.
template <class View>
View* BuildCup(Engine::GameObject& cup, bool withWalls = true) {
  // The view is made first because the action, the collision part and the trigger below are all
  // tied to it.
  auto* view = cup.AddComponent<View>();
  Engine::GameObject& model = cup.CreateChild("Model");
  auto* renderer = model.AddComponent<Engine::Renderer>();
  Engine::AnimatorSettings animation;
  animation.layers = {{"Base Layer", {{"Idle", 1.0f, "", true}, {"Hit", 0.5f}}}};
  animation.parameters = {{"Hit", Engine::AnimatorParameterType::Trigger}};
  animation.transitions = {{0, "", "Hit", "Hit"}, {0, "Hit", "", "Idle"}};
  auto* animator = model.AddComponent<Engine::Animator>(std::move(animation));
  Engine::GameObject& scoreFX = cup.CreateChild("ScoreFX");
  scoreFX.SetActive(false);
  view->SetCupAction(cup.AddComponent<LittlePirrinGame::CupAction>(
      LittlePirrinGame::CupAction::Settings{animator, &scoreFX, renderer}));
  Engine::GameObject& body = cup.CreateChild("Body");
  // Without walls the body has no shape to be hit; the golden cup's own walls then carry the
  // CupCollision that reports to the view.
  if (withWalls) {
    auto* walls = body.AddComponent<Engine::Rigidbody2D>();
    for (const float x : {-kWallX, kWallX}) walls->AddShape(Wall({x, 0.0f}));
  }
  body.AddComponent<CupCollision>()->SetRoot(view);
  Engine::GameObject& trigger = cup.CreateChild("Trigger");
  Engine::Shape2D inside = Engine::Shape2D::Box({0.045f, 0.02f}, {0.0f, -0.02f});
  // A sensor reports the ball without pushing it, so the ball falls on through the cup.
  inside.isSensor = true;
  trigger.AddComponent<Engine::Rigidbody2D>()->AddShape(inside);
  trigger.AddComponent<CupTrigger>()->SetRoot(view);
  return view;
}

}  // namespace

Engine::ObjectTemplate ScoreCupTemplate(const std::string& name) {
  return Engine::ObjectTemplate(name, [](Engine::GameObject& cup) {
    auto* view = BuildCup<ScoreCup>(cup);
    view->SetNumberView(AddNumber(cup));
  });
}

Engine::ObjectTemplate GoldCupViewTemplate(const std::string& name) {
  return Engine::ObjectTemplate(name, [](Engine::GameObject& cup) {
    auto* view = BuildCup<GoldCupView>(cup, false);
    GoldCupView::Parts parts;
    parts.numberView = AddNumber(cup);
    parts.funnel = &cup.CreateChild("funnel");
    parts.funnel->GetTransform().SetLocalPosition({0.0f, 0.2f, 0.0f});
    Engine::Shape2D pull = Engine::Shape2D::Box({0.15f, 0.08f});
    pull.isSensor = true;
    parts.funnel->AddComponent<Engine::Rigidbody2D>()->AddShape(pull);
    // Find needs the "Trigger" child that BuildCup has made, so the funnel can't be built before
    // that call.
    parts.funnel->AddComponent<FunnelForce>()->SetTargetPoint(cup.GetTransform().Find("Trigger"));
    // Off until EnableFunnel switches it on.
    parts.funnel->SetActive(false);
    // Each wall turns about its own middle with the cup's size level.
    parts.leftWall = &cup.CreateChild("leftWall");
    parts.rightWall = &cup.CreateChild("rightWall");
    for (Engine::GameObject* wall : {parts.leftWall, parts.rightWall}) {
      // The offset goes on the object and the shape stays centred on it, which makes SetCupLevel's
      // rotation turn the wall in place.
      wall->GetTransform().SetLocalPosition({wall == parts.leftWall ? -kWallX : kWallX, 0.0f, 0.0f});
      wall->AddComponent<Engine::Rigidbody2D>()->AddShape(Wall({}));
      wall->AddComponent<CupCollision>()->SetRoot(view);
    }
    parts.leftWallSharp = &cup.CreateChild("leftWallSharp");
    parts.rightWallSharp = &cup.CreateChild("rightWallSharp");
    // Both sharp parts start hidden, and SetCupLevel shows them at level 3 alone.
    parts.leftWallSharp->SetActive(false);
    parts.rightWallSharp->SetActive(false);
    view->SetParts(parts);
  });
}

Engine::ObjectTemplate SpringCupTemplate(const std::string& name) {
  return Engine::ObjectTemplate(name, [](Engine::GameObject& cup) {
    auto* view = BuildCup<SpringCup>(cup);
    // A plate across the slot's top that the balls land on.
    Engine::GameObject& springObject = cup.CreateChild("spring");
    springObject.GetTransform().SetLocalPosition({0.0f, 0.03f, 0.0f});
    Engine::Shape2D plate = Engine::Shape2D::Box({0.06f, 0.01f});
    plate.restitution = 0.2f;
    springObject.AddComponent<Engine::Rigidbody2D>()->AddShape(plate);
    auto* spring = springObject.AddComponent<SpringPhysic>();
    spring->springForce = 1.5f;
    Engine::GameObject& model = springObject.CreateChild("Model");
    Engine::AnimatorSettings animation;
    animation.layers = {{"Base Layer", {{"Idle", 1.0f, "", true}, {"Spring", 0.3f}}}};
    spring->SetModel(model.AddComponent<Engine::Animator>(std::move(animation)), &model.GetTransform(), {});
    // Handed over while the cup is being built, so the spring is there when the view's set-up
    // registers for its collisions.
    view->SetSpring(spring);
  });
}

Engine::ObjectTemplate FishCupTemplate(const std::string& name) {
  return Engine::ObjectTemplate(name, [](Engine::GameObject& cup) { BuildCup<FishCup>(cup); });
}

CupViewData MakeCupViewData(Engine::ObjectTemplate cupView) {
  // The name is copied out first because the template is moved into the result before the texture
  // names are put together. A template named "FishCup" gets the textures "FishCupOriginal",
  // "FishCupCollision" and "FishCupScore", so renaming a template also changes the textures it
  // asks for.
  const std::string name = cupView.Name();
  return CupViewData{std::move(cupView), Engine::Texture{name + "Original"},
                     Engine::Texture{name + "Collision"}, Engine::Texture{name + "Score"}};
}

}  // namespace GameLogic::PinBall

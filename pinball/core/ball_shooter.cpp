/*
 * Aims and launches the balls. Each frame BallShooter passes the frame time to the rotater, whose
 * mover carries the indicator to one bound and is then sent back to the other; the vector from the
 * barrel to the indicator is the direction of the shot. A launch puts the ball at the current
 * view's muzzle, fires it through the ObjectShooter and lets the view show the shot. SetUp has to
 * run before aiming, and SwitchView before the first shot, because the muzzle is read from the
 * current view.
 */
#include "pinball/core/ball_shooter.h"

#include <cmath>
#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "pinball/core/balls.h"
#include "pinball/core/guns.h"
#include "pinball/core/pin_ball_sound.h"
#include "pinball/core/shoot_ball_procedure.h"

namespace GameLogic::PinBall {

// Takes the present world position as the middle of the sweep, so the indicator has to stand in
// its place beforehand. The bounds are not set until SetMoveRange.
void ShootAngleRotater::Setup() {
  mover_.SetMoveTransform(&GetTransform());
  mover_.SetUp();
  mover_.RegisterAnimEndEvent([this] { OnMoveEnd_(); });
  startPosition_ = GetTransform().Position();
}

// The range counts to each side: a start at x = 0 with 0.45 gives bounds at 0.45 and -0.45, a
// sweep 0.9 wide. A leg already under way keeps its old destination until Initial or the next
// turn.
void ShootAngleRotater::SetMoveRange(float range) {
  moveRange_ = range;
  rightBound_ = startPosition_ + Engine::Vector3::Right() * range;
  leftBound_ = startPosition_ - Engine::Vector3::Right() * range;
}

// Only prepares a leg; starting the mover is left to the caller, so the indicator can also be
// placed and left at rest.
void ShootAngleRotater::MoveTo_(Engine::Vector3 from, Engine::Vector3 to) {
  GetTransform().SetPosition(from);
  mover_.SetOrigin(from);
  mover_.SetDestination(to);
}

void ShootAngleRotater::Initial() {
  moveLeft_ = true;
  MoveTo_(rightBound_, leftBound_);
}

// On entry moveLeft_ still describes the leg that has just ended.
void ShootAngleRotater::OnMoveEnd_() {
  // Back and forth: from the bound it reached toward the other one.
  if (moveLeft_) {
    moveLeft_ = false;
    MoveTo_(leftBound_, rightBound_);
  } else {
    moveLeft_ = true;
    MoveTo_(rightBound_, leftBound_);
  }
  // Each leg is a separate animation, so the sweep goes on only if the next one is started here.
  mover_.StartAnim();
}

void ShootAngleRotater::OnUpdate(float deltaTime) {
  // The indicator moves first, so that the arrow points at this frame's position and not the last
  // one.
  mover_.OnUpdate(deltaTime);
  if (arrow_ != nullptr) {
    const Engine::Vector3 toIndicator = GetTransform().Position() - arrow_->Position();
    // A zero vector gives no direction to look along; the arrow then keeps its rotation.
    if (toIndicator.Magnitude() > 0)
      arrow_->SetRotation(Engine::LookRotation(toIndicator, Engine::Vector3::Forward()));
  }
}

// The percentage is a fraction, not clamped: between -0.45 and 0.45, a value of 0.25 gives -0.45 +
// 0.9 x 0.25 = -0.225. The leg prepared from there is shorter than a full sweep.
void ShootAngleRotater::SetShootAngle(float percentage) {
  StopMove();
  const Engine::Vector3 at = leftBound_ + (rightBound_ - leftBound_) * percentage;
  moveLeft_ = true;
  MoveTo_(at, leftBound_);
}

// The inverse of SetShootAngle: a share of the sweep's width, not degrees. Between -0.45 and 0.45,
// x = 0.225 gives 0.675 / 0.9 = 0.75.
float ShootAngleRotater::GetCurrentShootAngle() const {
  const float width = rightBound_.x - leftBound_.x;
  // A sweep without width, as before the range is set, would divide by zero.
  if (width == 0) return 0;
  return (GetTransform().Position().x - leftBound_.x) / width;
}

// Position, scale and rotation are written after the parenting because they are local to the new
// parent. Views change the first two by overriding LocalPosition_ and LocalScale_.
void ShooterViewBase::SetParentTransform(Engine::Transform& parent) {
  GetTransform().SetParent(&parent, false);
  GetTransform().SetLocalPosition(LocalPosition_());
  GetTransform().SetLocalScale(LocalScale_());
  GetTransform().SetLocalRotation(Engine::Quaternion::Identity());
}

void ShooterViewBase::Shot() {
  PlayShotAnim();
  PlayShootEffect_();
  if (soundPlayer_ != nullptr) soundPlayer_->Play(PinBallSoundClip::Shoot);
}

void ShooterViewBase::Enable() { GetGameObject().SetActive(true); }

void ShooterViewBase::Disable() { GetGameObject().SetActive(false); }

// A view without a muzzle shoots from its own origin.
Engine::Transform& ShooterViewBase::GetShootPosition() const {
  return ballshootPositionTransform_ != nullptr ? *ballshootPositionTransform_ : GetTransform();
}

// The trigger names here and in PlayShot have to match the parameters that CannonTemplate defines.
void ShooterAnim::PlaySupple() {
  if (animator_ != nullptr) animator_->SetTrigger("Supple");
}

void ShooterAnim::PlayShot() {
  if (animator_ != nullptr) animator_->SetTrigger("Shot");
}

void CannonShooterView::PlaySuppleAnim() {
  if (anim_ != nullptr) anim_->PlaySupple();
}

void CannonShooterView::PlayShotAnim() {
  if (anim_ != nullptr) anim_->PlayShot();
}

void CannonShooterView::PlayShootEffect_() {
  if (smoke_ != nullptr) {
    // Stopped first, so that a quick second shot starts the smoke again while the last puff is
    // still playing.
    smoke_->Stop();
    smoke_->Play();
  }
}

void UFOShooterAnimator::Play_(const char* state) {
  if (animator_ != nullptr) animator_->Play(state, -1, 0.0f);
}

void UFOShooterAnimator::PlayEnter() { Play_("Enter"); }
void UFOShooterAnimator::PlayLeftRotate() { Play_("LeftRotate"); }
void UFOShooterAnimator::PlayRightRotate() { Play_("RightRotate"); }
void UFOShooterAnimator::PlayExit() { Play_("Exit"); }

void UFOShooterAnimator::Update() {
  // Counted in frames, not in time: it turns even while time stands still.
  if (gunRotate && barrel_ != nullptr)
    barrel_->SetLocalRotation(barrel_->LocalRotation() *
                              Engine::Quaternion::AngleAxis(barrelRotateSpeed, Engine::Vector3::Forward()));
}

void UFOShooter::PlayEnter() {
  if (animator_ != nullptr) animator_->PlayEnter();
}

void UFOShooter::PlayUFOAppearSound() {
  if (soundPlayer_ != nullptr) soundPlayer_->Play(PinBallSoundClip::UFO);
}

// Switches the turning on and leaves it on: this view has no supply animation to end it, so it
// lasts until SetRotate(false).
void UFOShooter::PlayShotAnim() {
  if (animator_ != nullptr) animator_->SetRotate(true);
}

// The rotater is taken from the parts only here; the aiming methods use it untested and so depend
// on this call.
void BallShooter::SetUp() {
  rotater_ = parts_.indicator;
  rotater_->Setup();
  SetMoveRange();
}

// The order matters: Initial reads the bounds that the range sets, and it only places the
// indicator, so the start comes last.
void BallShooter::SetMoveRange() {
  rotater_->SetMoveRange(indicaterMoveRange_);
  rotater_->SetMoveSpeed(bobMoveSpeed_);
  rotater_->Initial();
  rotater_->StartMove();
}

// The values are stored, so a later call without arguments restarts the sweep with them.
void BallShooter::SetMoveRange(float range, float speed) {
  indicaterMoveRange_ = range;
  bobMoveSpeed_ = speed;
  SetMoveRange();
}

// Views wait switched off under the shoot parent, or under the barrel itself if there is none,
// until SwitchView picks one.
void BallShooter::SetUpShooterView(ShooterViewBase& view) {
  view.SetParentTransform(parts_.shootParent != nullptr ? *parts_.shootParent : GetTransform());
  view.Disable();
}

// The old view goes off before the new one comes on, so switching to the view already in use
// leaves it visible.
void BallShooter::SwitchView(ShooterViewBase& view) {
  if (currentView_ != nullptr) currentView_->Disable();
  view.Enable();
  currentView_ = &view;
  // An empty barrel shows its shot state.
  if (ballCounter_ != nullptr && ballCounter_->GetBallCount() >= 1)
    view.PlaySuppleAnim();
  else
    view.PlayShotAnim();
}

void BallShooter::SuppleBullet() {
  if (currentView_ != nullptr) currentView_->PlaySuppleAnim();
}

// With the template's placement and no parent scaling, the right bound gives (0.45, -0.4, 0). The
// length changes along the sweep, so normalise it where only the direction counts.
Engine::Vector3 BallShooter::GetAimDirection() const {
  return rotater_->GetTransform().Position() - GetTransform().Position();
}

// ObjectShooter::Shoot takes no arguments, so direction, velocity and ball are handed over first.
void BallShooter::Launch_(BallPhysics* ball, Engine::Vector3 from) {
  ball->GetTransform().SetPosition(from);
  objectShooter_->SetShootDirection(GetAimDirection());
  objectShooter_->SetBallVelocity(shootVelocityRate_);
  objectShooter_->SetBall(ball);
  objectShooter_->Shoot();
  if (currentView_ != nullptr) currentView_->Shot();
}

void BallShooter::Shoot(BallPhysics* ball) { Launch_(ball, currentView_->GetShootPosition().Position()); }

// The angle turns only the offset, not the flight. With the aim straight down, an angle of 90 and
// a shift of 0.1 start the ball 0.1 to the right, and it flies parallel to an unshifted one.
// Normalising keeps the shift the same wherever the indicator stands.
void BallShooter::Shoot(BallPhysics* ball, float angle, float shiftDistance) {
  const Engine::Vector3 side =
      Engine::Quaternion::AngleAxis(angle, Engine::Vector3::Forward()) * GetAimDirection().Normalized();
  Launch_(ball, currentView_->GetShootPosition().Position() + side * shiftDistance);
}

void BallShooter::StartMoveShootIndicater() { rotater_->StartMove(); }

void BallShooter::SetShootAngle(float percentage) { rotater_->SetShootAngle(percentage); }

float BallShooter::GetCurrentShootAngle() const { return rotater_->GetCurrentShootAngle(); }

void BallShooter::Update() {
  // The rotater is null until SetUp has run, while frames may already be passing.
  if (rotater_ != nullptr) rotater_->OnUpdate(GetRuntime().GetTime().DeltaTime());
}

namespace {

Engine::Transform& AddMuzzle(Engine::GameObject& view) {
  Engine::GameObject& muzzle = view.CreateChild("ballshootPosition");
  // A local offset, so the view's scale applies to it: under NormalShooter's y scale of 1.850927
  // the muzzle lies about 0.11 below, not 0.06.
  muzzle.GetTransform().SetLocalPosition({0.0f, -0.06f, 0.0f});
  return muzzle.GetTransform();
}

// The four cannons share this build and differ here only in component type and object name; their
// scale comes from the type.
template <class View>
Engine::ObjectTemplate CannonTemplate(const char* name) {
  return Engine::ObjectTemplate(name, [](Engine::GameObject& object) {
    auto* view = object.AddComponent<View>();
    view->SetMuzzle(&AddMuzzle(object));
    Engine::GameObject& model = object.CreateChild("Model");
    Engine::AnimatorSettings animation;
    animation.layers = {{"Base Layer", {{"Idle", 1.0f, "", true}, {"Supple", 0.3f}, {"Shot", 0.3f}}}};
    animation.parameters = {{"Supple", Engine::AnimatorParameterType::Trigger},
                            {"Shot", Engine::AnimatorParameterType::Trigger}};
    // Each trigger leads to the state that bears its name.
    animation.transitions = {{0, "", "Supple", "Supple"}, {0, "", "Shot", "Shot"}};
    auto* anim = model.AddComponent<ShooterAnim>();
    anim->SetAnimator(model.AddComponent<Engine::Animator>(std::move(animation)));
    view->SetParts(anim, object.CreateChild("ShotSmokeEffect").AddComponent<Engine::ParticleSystem>());
  });
}

}  // namespace

Engine::ObjectTemplate NormalShooterTemplate() { return CannonTemplate<NormalShooter>("NormalShooter"); }
Engine::ObjectTemplate DoubleShooterTemplate() { return CannonTemplate<DoubleShooter>("DoubleShooter"); }
Engine::ObjectTemplate MultiShooterTemplate() { return CannonTemplate<MultiShooter>("MultiShooter"); }
Engine::ObjectTemplate SixShooterTemplate() { return CannonTemplate<SixShooter>("SixShooter"); }

Engine::ObjectTemplate UFOShooterTemplate() {
  return Engine::ObjectTemplate("UFOShooter", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<UFOShooter>();
    view->SetMuzzle(&AddMuzzle(object));
    Engine::AnimatorSettings animation;
    // No triggers here: UFOShooterAnimator plays these states by name, so the names have to agree
    // with its Play methods.
    animation.layers = {{"Base Layer",
                         {{"Idle", 1.0f, "", true},
                          {"Enter", 1.0f},
                          {"LeftRotate", 0.5f},
                          {"RightRotate", 0.5f},
                          {"Exit", 1.0f}}}};
    auto* animator = object.AddComponent<Engine::Animator>(std::move(animation));
    Engine::GameObject& barrel = object.CreateChild("UFOBarrel");
    auto* ufo = object.AddComponent<UFOShooterAnimator>();
    // At 6 degrees a frame the barrel needs 60 frames for a full turn, whatever the frame rate.
    ufo->SetParts(animator, &barrel.GetTransform(), 6.0f);
    view->SetAnimator(ufo);
  });
}

Engine::ObjectTemplate BallShooterTemplate() {
  return Engine::ObjectTemplate("BallShooter", [](Engine::GameObject& object) {
    object.GetTransform().SetLocalPosition({0.0f, 1.75f, 0.0f});
    auto* shooter = object.AddComponent<BallShooter>();
    // Replaces the class default of 4, as the next line does for the speed; SetUp reads both, so
    // they are set before it runs.
    shooter->indicaterMoveRange_ = 0.45f;
    shooter->bobMoveSpeed_ = 0.9f;
    Engine::GameObject& shootParent = object.CreateChild("shootParent");
    Engine::GameObject& indicator = object.CreateChild("ShootIndicater");
    // The sweep changes only x, so this drop keeps the indicator off the barrel's own position and
    // the aim from becoming zero.
    indicator.GetTransform().SetLocalPosition({0.0f, -0.4f, 0.0f});
    auto* rotater = indicator.AddComponent<ShootAngleRotater>();
    rotater->SetArrow(&object.CreateChild("arrow").GetTransform());
    shooter->SetParts({&shootParent.GetTransform(), rotater});
  });
}

}  // namespace GameLogic::PinBall

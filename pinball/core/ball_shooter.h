#pragma once
// The barrel at the top of the table: an aim indicator sweeps in front of it, and each ball leaves the
// current barrel view's muzzle toward the indicator. The five barrel views give each shot type its look.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object_template.h"
#include "framework/animators/animators.h"

namespace Engine {
class Animator;
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace GameLogic::PinBall {

class BallCounter;
class BallPhysics;
class ObjectShooter;
class PinBallGameSoundPlayer;

// Sweeps the aim indicator along the world x axis between two bounds around its start.
class ShootAngleRotater : public Engine::Component {
 public:
  void SetArrow(Engine::Transform* arrow) { arrow_ = arrow; }
  void Setup();
  void SetMoveRange(float range);
  void SetMoveSpeed(float speed) { mover_.SetSpeed(speed); }
  // On the right bound, moving toward the left one.
  void Initial();
  void StartMove() { mover_.StartAnim(); }
  void StopMove() { mover_.StopAnim(); }
  void OnUpdate(float deltaTime);
  // Stops at left + (right - left) x percentage; started again it goes on toward the left bound.
  void SetShootAngle(float percentage);
  float GetCurrentShootAngle() const;
  Engine::Vector3 GetLeftBound() const { return leftBound_; }
  Engine::Vector3 GetRightBound() const { return rightBound_; }
  bool IsMoving() const { return mover_.IsAnimStart(); }

 private:
  void MoveTo_(Engine::Vector3 from, Engine::Vector3 to);
  void OnMoveEnd_();

  Engine::Transform* arrow_ = nullptr;
  GameFramework::Animators::StraightMover mover_;
  bool moveLeft_ = true;
  float moveRange_ = 0;
  Engine::Vector3 startPosition_;
  Engine::Vector3 rightBound_;
  Engine::Vector3 leftBound_;
};

// Base of the five barrel views.
class ShooterViewBase : public Engine::Component {
 public:
  // Under the shoot parent at the view's own placement.
  virtual void SetParentTransform(Engine::Transform& parent);
  virtual void PlaySuppleAnim() {}
  // The shot's look and sound.
  virtual void Shot();
  virtual void PlayShotAnim() {}
  void Enable();
  void Disable();
  Engine::Transform& GetShootPosition() const;
  void SetMuzzle(Engine::Transform* muzzle) { ballshootPositionTransform_ = muzzle; }

 protected:
  virtual void PlayShootEffect_() {}
  virtual Engine::Vector3 LocalPosition_() const { return Engine::Vector3::Zero(); }
  virtual Engine::Vector3 LocalScale_() const { return Engine::Vector3::One(); }

  Engine::Transform* ballshootPositionTransform_ = nullptr;
  std::shared_ptr<PinBallGameSoundPlayer> soundPlayer_;

 public:
  using InjectProperties = Engine::DI::Props<Engine::DI::Prop<&ShooterViewBase::soundPlayer_>>;
};

// The cannons' animator: triggers "Supple" and "Shot".
class ShooterAnim : public Engine::Component {
 public:
  void SetAnimator(Engine::Animator* animator) { animator_ = animator; }
  void PlaySupple();
  void PlayShot();

 private:
  Engine::Animator* animator_ = nullptr;
};

// A cannon-like view: supply and shot triggers, smoke on every shot.
class CannonShooterView : public ShooterViewBase {
 public:
  void SetParts(ShooterAnim* anim, Engine::ParticleSystem* smoke) {
    anim_ = anim;
    smoke_ = smoke;
  }
  void PlaySuppleAnim() override;
  void PlayShotAnim() override;

 protected:
  void PlayShootEffect_() override;

 private:
  ShooterAnim* anim_ = nullptr;
  Engine::ParticleSystem* smoke_ = nullptr;
};

class NormalShooter : public CannonShooterView {
 protected:
  Engine::Vector3 LocalScale_() const override { return {2.1048f, 1.850927f, 1.648857f}; }
};
class DoubleShooter : public CannonShooterView {};
class MultiShooter : public CannonShooterView {};
class SixShooter : public CannonShooterView {};

// Turns the UFO's barrel about its forward axis by a number of degrees every frame while on.
class UFOShooterAnimator : public Engine::Component {
 public:
  void SetParts(Engine::Animator* animator, Engine::Transform* barrel, float rotateSpeed) {
    animator_ = animator;
    barrel_ = barrel;
    barrelRotateSpeed = rotateSpeed;
  }
  void PlayEnter();
  void PlayLeftRotate();
  void PlayRightRotate();
  void PlayExit();
  void SetRotate(bool rotate) { gunRotate = rotate; }
  bool IsRotating() const { return gunRotate; }

  float barrelRotateSpeed = 0;
  bool gunRotate = false;

 protected:
  void Update() override;

 private:
  void Play_(const char* state);

  Engine::Animator* animator_ = nullptr;
  Engine::Transform* barrel_ = nullptr;
};

// The rainbow shoot's barrel.
class UFOShooter : public ShooterViewBase {
 public:
  void SetAnimator(UFOShooterAnimator* animator) { animator_ = animator; }
  UFOShooterAnimator* GetAnimator() const { return animator_; }
  void PlayEnter();
  void PlayUFOAppearSound();
  void PlayShotAnim() override;

 protected:
  Engine::Vector3 LocalPosition_() const override { return {0.0f, -0.33f, 0.23f}; }

 private:
  UFOShooterAnimator* animator_ = nullptr;
};

// The barrel: owns the sweep, the current view and the launch.
class BallShooter : public Engine::Component {
 public:
  struct Parts {
    Engine::Transform* shootParent = nullptr;
    ShootAngleRotater* indicator = nullptr;
  };
  void SetParts(Parts parts) { parts_ = parts; }
  void SetUp();
  // Re-applies the range and speed and restarts the sweep.
  void SetMoveRange();
  void SetMoveRange(float range, float speed);
  void SetUpShooterView(ShooterViewBase& view);
  void SwitchView(ShooterViewBase& view);
  void SuppleBullet();
  void Shoot(BallPhysics* ball);
  // From the muzzle shifted along the aim turned by the angle (degrees about z); the same direction.
  void Shoot(BallPhysics* ball, float angle, float shiftDistance);
  void StartMoveShootIndicater();
  void StopAtMiddlePosition() { SetShootAngle(0.5f); }
  void SetShootAngle(float percentage);
  float GetCurrentShootAngle() const;
  // The indicator's position minus the barrel's (not normalised).
  Engine::Vector3 GetAimDirection() const;
  ShooterViewBase* GetCurrentView() const { return currentView_; }
  ShootAngleRotater* GetRotater() const { return rotater_; }

  float indicaterMoveRange_ = 4;
  float bobMoveSpeed_ = 1.5f;
  float shootVelocityRate_ = 5;

 protected:
  void Update() override;

 private:
  void Launch_(BallPhysics* ball, Engine::Vector3 from);

  Parts parts_;
  ShootAngleRotater* rotater_ = nullptr;
  ShooterViewBase* currentView_ = nullptr;
  std::shared_ptr<ObjectShooter> objectShooter_;
  std::shared_ptr<BallCounter> ballCounter_;

 public:
  using InjectProperties = Engine::DI::Props<Engine::DI::Prop<&BallShooter::objectShooter_>,
                                             Engine::DI::Prop<&BallShooter::ballCounter_>>;
};

// "BallShooter" at the top of the table, its indicator 0.4 below, sweeping 0.45 either way.
Engine::ObjectTemplate BallShooterTemplate();
Engine::ObjectTemplate NormalShooterTemplate();
Engine::ObjectTemplate DoubleShooterTemplate();
Engine::ObjectTemplate MultiShooterTemplate();
Engine::ObjectTemplate SixShooterTemplate();
Engine::ObjectTemplate UFOShooterTemplate();

}  // namespace GameLogic::PinBall

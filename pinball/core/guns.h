#pragma once
// What one shot fires: the gun a trigger press fires, how many presses a shot makes and how far apart, and
// the barrel view that shows it.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/math.h"

namespace Engine {
class Random;
}
namespace GameFramework {
class SceneObjectPool;
}
namespace GameFramework::Timer {
class SimpleTimer;
}

namespace GameLogic::PinBall {

class BallCounter;
class BallPhysics;
class BallShooter;
class DoubleShooter;
class MultiShooter;
class NormalShooter;
class SixShooter;
class SleepBallPreventer;
class UFOShooter;
struct NormalBallPoolTag;

enum class ShotType { NORMAL = 0, DOUBLE = 1, RAINBOW = 2, MULTIPLE = 3, DOUBLEANDMULTIPLE = 4 };

struct ShooterSetting {
  float indicaterMoveRange = 1.2f;  // half width of the aim sweep
  float bobMoveSpeed = 1.4f;        // speed of the aim sweep
  float shootInterval = 0.1f;       // seconds between trigger presses of one shot
  int shootCount = 1;               // trigger presses per shot
};

// Hands out the balls of the table: from the pool, onto the list of live balls, coloured.
class Magazine {
 public:
  using Inject = Engine::DI::Deps<Engine::DI::Tagged<GameFramework::SceneObjectPool, NormalBallPoolTag>,
                                  SleepBallPreventer, Engine::Random>;
  Magazine(std::shared_ptr<GameFramework::SceneObjectPool> pool,
           std::shared_ptr<SleepBallPreventer> preventer, std::shared_ptr<Engine::Random> random);
  // The pool makes its balls in advance.
  void SetUp();
  BallPhysics* GetBullet();
  // Colour balls: each ball one of the seven colours; else purple.
  void EnableColorBall(bool enable) { enableColorBall_ = enable; }
  void Initialize() { enableColorBall_ = false; }

 private:
  std::shared_ptr<GameFramework::SceneObjectPool> pool_;
  std::shared_ptr<SleepBallPreventer> preventer_;
  std::shared_ptr<Engine::Random> random_;
  bool enableColorBall_ = false;
};
ENGINE_DI_FACTORY_DECL(Magazine)

// Launches one ball: dynamic, along the direction times the velocity (the direction is not normalised).
class ObjectShooter {
 public:
  void SetBallVelocity(float velocity) { ballVelocity_ = velocity; }
  void SetShootDirection(Engine::Vector3 direction) { shootDirection_ = direction; }
  void SetBall(BallPhysics* ball) { ball_ = ball; }
  void Shoot();

 private:
  float ballVelocity_ = 0;
  Engine::Vector3 shootDirection_;
  BallPhysics* ball_ = nullptr;
};
ENGINE_DI_FACTORY_DECL(ObjectShooter)

// Fires with the barrel and the magazine the assembler hands it when it becomes the current gun.
class GunBase {
 public:
  virtual ~GunBase() = default;
  void Load(std::shared_ptr<BallShooter> barrel, std::shared_ptr<Magazine> magazine) {
    barrel_ = std::move(barrel);
    magazine_ = std::move(magazine);
  }
  virtual void Shoot() = 0;

 protected:
  std::shared_ptr<BallShooter> barrel_;
  std::shared_ptr<Magazine> magazine_;
};

// One ball per press.
class NormalGun : public GunBase {
 public:
  void Shoot() override;
};
ENGINE_DI_FACTORY_DECL(NormalGun)

// Three balls per press, side by side along the aim.
class Shotgun : public GunBase {
 public:
  void Shoot() override;
};
ENGINE_DI_FACTORY_DECL(Shotgun)

// The gun a trigger press fires.
class GunTrigger {
 public:
  void SetGun(GunBase* gun) { gun_ = gun; }
  void Trigger() {
    if (gun_ != nullptr) gun_->Shoot();
  }

 private:
  GunBase* gun_ = nullptr;
};
ENGINE_DI_FACTORY_DECL(GunTrigger)

// Presses the trigger at once and then once per full interval until the shot's count is reached.
class ContinuousShooter {
 public:
  using Inject = Engine::DI::Deps<GameFramework::Timer::SimpleTimer>;
  explicit ContinuousShooter(std::shared_ptr<GameFramework::Timer::SimpleTimer> timer);
  void SetUp();
  void Shoot();
  void Update(float deltaTime);
  void SetShootInterval(float seconds) { interval_ = seconds; }
  void SetShootCount(int count) { targetShootCount_ = count; }
  int GetShootCount() const { return targetShootCount_; }
  float GetShootInterval() const { return interval_; }
  bool IsShooting() const { return shooting_; }
  void Initialize();
  // The one trigger listener.
  void RegisterShootEvent(std::function<void()> action) { onShoot_ = std::move(action); }

 private:
  void OnBallShot_();

  std::shared_ptr<GameFramework::Timer::SimpleTimer> timer_;
  std::function<void()> onShoot_ = [] {};
  float interval_ = 1.0f;
  int targetShootCount_ = 1;
  int shootCount_ = 0;
  bool shooting_ = false;
};
ENGINE_DI_FACTORY_DECL(ContinuousShooter)

// The three settings the gun module holds (values of the scene).
struct GunSettings {
  ShooterSetting normalShootSetting;
  ShooterSetting doubleShootSetting;
  ShooterSetting rainbowShootSetting;
};

// Assembles the current shot from the gun, the burst setting and the barrel view.
class GunAssembler {
 public:
  using Inject = Engine::DI::Deps<Magazine, BallShooter, NormalGun, Shotgun, GunTrigger, ContinuousShooter,
                                  NormalShooter, DoubleShooter, MultiShooter, SixShooter, UFOShooter>;
  GunAssembler(std::shared_ptr<Magazine> magazine, std::shared_ptr<BallShooter> barrel,
               std::shared_ptr<NormalGun> normalGun, std::shared_ptr<Shotgun> shotgun,
               std::shared_ptr<GunTrigger> trigger, std::shared_ptr<ContinuousShooter> continuousShooter,
               std::shared_ptr<NormalShooter> normalShooter, std::shared_ptr<DoubleShooter> doubleShooter,
               std::shared_ptr<MultiShooter> multiShooter, std::shared_ptr<SixShooter> sixShooter,
               std::shared_ptr<UFOShooter> ufoShooter);
  // The module's values; the rainbow setting is the assembler's own record, filled from them.
  void SetSettings(const GunSettings& settings);
  void SetUp();
  void SetNormalGunBarrel();
  void SetShotGunBarrel();
  void EnableDoubleShoot();
  void DisableDoubleShoot();
  void EnableRainbowShoot(int shootCount);
  void DisableRainbowShoot();
  bool IsRainbowShootMode() const { return enableRainbowShoot_; }
  int GetDoubleShootBallCount() const { return doubleShootSetting_.shootCount; }
  int GetRainbowShootBallCount() const { return rainbowShootSetting_.shootCount; }
  ShotType GetShotType() const { return currentShotType_; }
  ShotType GetAssembledShotType() const { return assembledShotType_; }
  bool IsShotgunCurrent() const { return currentGun_ == shotgun_.get(); }

 private:
  void SetCurrentGun_(GunBase* gun);
  void SetShootCountSetting_(const ShooterSetting& setting);
  void CheckBarrelView_();
  void PressTrigger_();

  std::shared_ptr<Magazine> magazine_;
  std::shared_ptr<BallShooter> barrel_;
  std::shared_ptr<NormalGun> normalGun_;
  std::shared_ptr<Shotgun> shotgun_;
  std::shared_ptr<GunTrigger> trigger_;
  std::shared_ptr<ContinuousShooter> continuousShooter_;
  std::shared_ptr<NormalShooter> normalShooter_;
  std::shared_ptr<DoubleShooter> doubleShooter_;
  std::shared_ptr<MultiShooter> multiShooter_;
  std::shared_ptr<SixShooter> sixShooter_;
  std::shared_ptr<UFOShooter> ufoShooter_;
  ShooterSetting normalShootSetting_;
  ShooterSetting doubleShootSetting_;
  ShooterSetting rainbowShootSetting_;
  GunBase* currentGun_ = nullptr;
  ShotType currentShotType_ = ShotType::NORMAL;
  ShotType assembledShotType_ = ShotType::NORMAL;
  GunBase* savedGun_ = nullptr;
  ShotType savedShotType_ = ShotType::NORMAL;
  ShotType savedAssembledShotType_ = ShotType::NORMAL;
  bool enableRainbowShoot_ = false;
};
ENGINE_DI_FACTORY_DECL(GunAssembler)

}  // namespace GameLogic::PinBall

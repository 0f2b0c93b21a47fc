#pragma once
// What one shot fires: the gun a trigger press fires, how many presses a shot makes and how far apart.
// The assembler and the magazine are stand-ins: one normal ball per press.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "framework/bases/recording_services.h"

namespace GameFramework::Timer {
class SimpleTimer;
}

namespace GameLogic::PinBall {

class SleepBallPreventer;
struct BallPhysics;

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

// Hands out the balls of the table.
class Magazine : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<SleepBallPreventer, GameFramework::CallRecorder>;
  Magazine(std::shared_ptr<SleepBallPreventer> preventer,
           std::shared_ptr<GameFramework::CallRecorder> recorder);
  void SetUp() { Record_("SetUp"); }
  BallPhysics GetBullet();
  void EnableColorBall(bool enable) { enableColorBall_ = enable; }
  void Initialize() { enableColorBall_ = false; }

 private:
  std::shared_ptr<SleepBallPreventer> preventer_;
  int nextBall_ = 0;
  bool enableColorBall_ = false;
};
ENGINE_DI_FACTORY_DECL(Magazine)

class GunAssembler : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<Magazine, ContinuousShooter, GameFramework::CallRecorder>;
  GunAssembler(std::shared_ptr<Magazine> magazine, std::shared_ptr<ContinuousShooter> continuousShooter,
               std::shared_ptr<GameFramework::CallRecorder> recorder);
  void SetUp();
  void SetNormalGunBarrel() { Record_("SetNormalGunBarrel"); }
  void SetShotGunBarrel() { Record_("SetShotGunBarrel"); }
  void EnableDoubleShoot() { Record_("EnableDoubleShoot"); }
  void DisableDoubleShoot() { Record_("DisableDoubleShoot"); }
  void EnableRainbowShoot(int shootCount);
  void DisableRainbowShoot();
  bool IsRainbowShootMode() const { return enableRainbowShoot_; }
  int GetDoubleShootBallCount() const { return 2; }
  int GetRainbowShootBallCount() const { return rainbowShootCount_; }

 private:
  void PressTrigger_();

  std::shared_ptr<Magazine> magazine_;
  std::shared_ptr<ContinuousShooter> continuousShooter_;
  int rainbowShootCount_ = 30;
  bool enableRainbowShoot_ = false;
};
ENGINE_DI_FACTORY_DECL(GunAssembler)

}  // namespace GameLogic::PinBall

#include "pinball/core/guns.h"

#include "engine/container/factory.h"
#include "framework/timer/timers.h"
#include "pinball/core/balls.h"

namespace GameLogic::PinBall {

ContinuousShooter::ContinuousShooter(std::shared_ptr<GameFramework::Timer::SimpleTimer> timer)
    : timer_(std::move(timer)) {
  timer_->SetRepeat(false);
  timer_->Stop();
}

void ContinuousShooter::SetUp() {
  timer_->SetIntervalEvent([this] { OnBallShot_(); });
}

void ContinuousShooter::Shoot() {
  timer_->SetIntervalTime(interval_);
  timer_->Initial();
  timer_->Start();
  shootCount_ = 0;
  shooting_ = true;
  onShoot_();
}

void ContinuousShooter::Update(float deltaTime) {
  if (shooting_) timer_->AddTime(deltaTime);
}

void ContinuousShooter::Initialize() {
  timer_->Stop();
  shootCount_ = 0;
  shooting_ = false;
}

void ContinuousShooter::OnBallShot_() {
  ++shootCount_;
  if (shootCount_ < targetShootCount_) {
    // Time beyond the interval is dropped: at most one press a frame.
    timer_->Initial();
    timer_->Start();
    onShoot_();
  } else {
    shootCount_ = 0;
    shooting_ = false;
    timer_->Stop();
  }
}

Magazine::Magazine(std::shared_ptr<SleepBallPreventer> preventer,
                   std::shared_ptr<GameFramework::CallRecorder> recorder)
    : RecordingService("Magazine", std::move(recorder)), preventer_(std::move(preventer)) {}

BallPhysics Magazine::GetBullet() {
  BallPhysics ball{nextBall_++};
  preventer_->AddBall(ball);
  return ball;
}

GunAssembler::GunAssembler(std::shared_ptr<Magazine> magazine,
                           std::shared_ptr<ContinuousShooter> continuousShooter,
                           std::shared_ptr<GameFramework::CallRecorder> recorder)
    : RecordingService("GunAssembler", std::move(recorder)),
      magazine_(std::move(magazine)),
      continuousShooter_(std::move(continuousShooter)) {}

void GunAssembler::SetUp() {
  Record_("SetUp");
  magazine_->SetUp();
  continuousShooter_->SetUp();
  continuousShooter_->RegisterShootEvent([this] { PressTrigger_(); });
  continuousShooter_->SetShootCount(1);
  continuousShooter_->SetShootInterval(0.1f);
}

void GunAssembler::EnableRainbowShoot(int shootCount) {
  Record_("EnableRainbowShoot");
  rainbowShootCount_ = shootCount;
  continuousShooter_->SetShootCount(shootCount);
  enableRainbowShoot_ = true;
}

void GunAssembler::DisableRainbowShoot() {
  Record_("DisableRainbowShoot");
  continuousShooter_->SetShootCount(1);
  enableRainbowShoot_ = false;
}

void GunAssembler::PressTrigger_() { magazine_->GetBullet(); }

ENGINE_DI_FACTORY(ContinuousShooter)
ENGINE_DI_FACTORY(Magazine)
ENGINE_DI_FACTORY(GunAssembler)

}  // namespace GameLogic::PinBall

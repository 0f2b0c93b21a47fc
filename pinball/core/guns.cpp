/*
 * Turns one shot into launched balls: ContinuousShooter calls its listener at once and again after
 * timer intervals, the listener presses GunTrigger, and the current gun draws balls from Magazine
 * and passes them to the barrel. GunAssembler keeps gun, burst setting and barrel view in step as
 * the double, shotgun and rainbow modes change. SetSettings has to precede SetUp, which loads the
 * normal setting into the burst shooter. A burst moves on only through ContinuousShooter::Update.
 */
#include "pinball/core/guns.h"

#include "engine/container/factory.h"
#include "engine/core/random.h"
#include "engine/physics/rigidbody_2d.h"
#include "framework/pools/object_pool.h"
#include "framework/timer/timers.h"
#include "pinball/core/ball_shooter.h"
#include "pinball/core/balls.h"

namespace GameLogic::PinBall {

Magazine::Magazine(std::shared_ptr<GameFramework::SceneObjectPool> pool,
                   std::shared_ptr<SleepBallPreventer> preventer, std::shared_ptr<Engine::Random> random)
    : pool_(std::move(pool)), preventer_(std::move(preventer)), random_(std::move(random)) {}

void Magazine::SetUp() { pool_->InstantiatePoolObject(); }

// The ball joins the preventer's list before the caller sees it. The caller gets a bare pointer
// and no ownership.
BallPhysics* Magazine::GetBullet() {
  BallPhysics* ball = pool_->Get<BallPhysics>().get();
  preventer_->AddBall(ball);
  // The number is cast straight to the enum, so the range has to follow ColorType if colours are
  // added or removed.
  const auto color = enableColorBall_ ? static_cast<BallColor::ColorType>(random_->Range(0, 7))
                                      : BallColor::ColorType::Purple;
  ball->SetBallColor(color);
  return ball;
}

void ObjectShooter::Shoot() {
  if (ball_ == nullptr) return;
  Engine::Rigidbody2D* body = ball_->GetRigidBody();
  if (body == nullptr) return;
  body->SetBodyType(Engine::BodyType2D::Dynamic);
  body->SetEnabled(true);
  // A longer direction means a faster ball: (0.6, 0.8) at velocity 10 gives (6, 8), while (3, 4)
  // at velocity 10 gives (30, 40). The z part is ignored.
  body->SetVelocity({shootDirection_.x * ballVelocity_, shootDirection_.y * ballVelocity_});
}

// Load must have run first, since barrel and magazine are null until then.
void NormalGun::Shoot() { barrel_->Shoot(magazine_->GetBullet()); }

void Shotgun::Shoot() {
  struct Barrel {
    float angle;
    float shift;
  };
  // Each pass draws its own ball, so a burst of two presses takes six balls from the magazine. The
  // first ball has no offset; the other two share the shift 0.15 at opposite angles.
  for (const Barrel barrel : {Barrel{0.0f, 0.0f}, Barrel{135.0f, 0.15f}, Barrel{-135.0f, 0.15f}})
    barrel_->Shoot(magazine_->GetBullet(), barrel.angle, barrel.shift);
}

ContinuousShooter::ContinuousShooter(std::shared_ptr<GameFramework::Timer::SimpleTimer> timer)
    : timer_(std::move(timer)) {
  // Repeat is off because OnBallShot_ restarts the timer itself for as long as presses remain.
  timer_->SetRepeat(false);
  timer_->Stop();
}

void ContinuousShooter::SetUp() {
  timer_->SetIntervalEvent([this] { OnBallShot_(); });
}

// The first press happens inside this call, but shootCount_ stays 0 until an interval has passed.
// With a count of 3 and an interval of 0.1, presses fall at 0, 0.1 and 0.2 seconds, and shooting
// ends at 0.3. A count of 0 still gives one press. Calling it during a burst starts the burst
// afresh.
void ContinuousShooter::Shoot() {
  // The interval reaches the timer only here, so a change made during a burst waits for the next
  // Shoot; a changed count is seen at the next interval.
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

// Breaks off a running burst but keeps the count, the interval and the listener.
void ContinuousShooter::Initialize() {
  timer_->Stop();
  shootCount_ = 0;
  shooting_ = false;
}

void ContinuousShooter::OnBallShot_() {
  ++shootCount_;
  // shootCount_ now equals the presses whose interval has run out, so the burst ends one full
  // interval after its last press.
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

GunAssembler::GunAssembler(std::shared_ptr<Magazine> magazine, std::shared_ptr<BallShooter> barrel,
                           std::shared_ptr<NormalGun> normalGun, std::shared_ptr<Shotgun> shotgun,
                           std::shared_ptr<GunTrigger> trigger,
                           std::shared_ptr<ContinuousShooter> continuousShooter,
                           std::shared_ptr<NormalShooter> normalShooter,
                           std::shared_ptr<DoubleShooter> doubleShooter,
                           std::shared_ptr<MultiShooter> multiShooter, std::shared_ptr<SixShooter> sixShooter,
                           std::shared_ptr<UFOShooter> ufoShooter)
    : magazine_(std::move(magazine)),
      barrel_(std::move(barrel)),
      normalGun_(std::move(normalGun)),
      shotgun_(std::move(shotgun)),
      trigger_(std::move(trigger)),
      continuousShooter_(std::move(continuousShooter)),
      normalShooter_(std::move(normalShooter)),
      doubleShooter_(std::move(doubleShooter)),
      multiShooter_(std::move(multiShooter)),
      sixShooter_(std::move(sixShooter)),
      ufoShooter_(std::move(ufoShooter)) {}

// Only stores the values. The burst shooter and barrel take them up at SetUp or at a later mode
// change.
void GunAssembler::SetSettings(const GunSettings& settings) {
  normalShootSetting_ = settings.normalShootSetting;
  doubleShootSetting_ = settings.doubleShootSetting;
  // Rebuilt as a separate record because EnableRainbowShoot overwrites its shootCount; calling
  // SetSettings again brings the configured count back.
  rainbowShootSetting_ = ShooterSetting{};
  rainbowShootSetting_.indicaterMoveRange = settings.rainbowShootSetting.indicaterMoveRange;
  rainbowShootSetting_.bobMoveSpeed = settings.rainbowShootSetting.bobMoveSpeed;
  rainbowShootSetting_.shootInterval = settings.rainbowShootSetting.shootInterval;
  rainbowShootSetting_.shootCount = settings.rainbowShootSetting.shootCount;
}

void GunAssembler::SetUp() {
  magazine_->SetUp();
  barrel_->SetUp();
  // All five views are set up before the first SwitchView, so a later mode change never meets one
  // that was skipped.
  for (ShooterViewBase* view :
       std::initializer_list<ShooterViewBase*>{normalShooter_.get(), doubleShooter_.get(),
                                               multiShooter_.get(), sixShooter_.get(), ufoShooter_.get()})
    barrel_->SetUpShooterView(*view);
  barrel_->SwitchView(*normalShooter_);
  barrel_->StartMoveShootIndicater();
  continuousShooter_->SetUp();
  continuousShooter_->RegisterShootEvent([this] { PressTrigger_(); });
  SetCurrentGun_(normalGun_.get());
  currentShotType_ = ShotType::NORMAL;
  SetShootCountSetting_(normalShootSetting_);
  CheckBarrelView_();
}

// The gun is loaded before the trigger learns of it, so a press can't reach a gun without barrel
// and magazine. The raw pointers stay valid because the assembler shares ownership of both guns.
void GunAssembler::SetCurrentGun_(GunBase* gun) {
  gun->Load(barrel_, magazine_);
  currentGun_ = gun;
  trigger_->SetGun(gun);
}

void GunAssembler::SetShootCountSetting_(const ShooterSetting& setting) {
  continuousShooter_->SetShootCount(setting.shootCount);
  continuousShooter_->SetShootInterval(setting.shootInterval);
}

// Derives view and assembled type from the current gun and shot type, so callers must change those
// first. Shotgun with DOUBLE gives the six view and DOUBLEANDMULTIPLE; shotgun alone gives
// MULTIPLE. RAINBOW has no branch of its own here.
void GunAssembler::CheckBarrelView_() {
  const bool shotgun = IsShotgunCurrent();
  const bool doubled = currentShotType_ == ShotType::DOUBLE;
  if (shotgun && doubled) {
    barrel_->SwitchView(*sixShooter_);
    assembledShotType_ = ShotType::DOUBLEANDMULTIPLE;
  } else if (shotgun) {
    barrel_->SwitchView(*multiShooter_);
    assembledShotType_ = ShotType::MULTIPLE;
  } else if (doubled) {
    barrel_->SwitchView(*doubleShooter_);
    assembledShotType_ = ShotType::DOUBLE;
  } else {
    barrel_->SwitchView(*normalShooter_);
    assembledShotType_ = ShotType::NORMAL;
  }
}

void GunAssembler::EnableDoubleShoot() {
  currentShotType_ = ShotType::DOUBLE;
  SetShootCountSetting_(doubleShootSetting_);
  CheckBarrelView_();
}

// The gun stays as it is: a shotgun in double mode drops from DOUBLEANDMULTIPLE to MULTIPLE, not
// to NORMAL.
void GunAssembler::DisableDoubleShoot() {
  currentShotType_ = ShotType::NORMAL;
  SetShootCountSetting_(normalShootSetting_);
  CheckBarrelView_();
}

void GunAssembler::SetShotGunBarrel() {
  SetCurrentGun_(shotgun_.get());
  CheckBarrelView_();
}

void GunAssembler::SetNormalGunBarrel() {
  SetCurrentGun_(normalGun_.get());
  // Double mode outlives the change of barrel, so DOUBLEANDMULTIPLE becomes DOUBLE.
  if (currentShotType_ == ShotType::DOUBLE) {
    SetShootCountSetting_(doubleShootSetting_);
  } else {
    currentShotType_ = ShotType::NORMAL;
    SetShootCountSetting_(normalShootSetting_);
  }
  CheckBarrelView_();
}

void GunAssembler::EnableRainbowShoot(int shootCount) {
  // Saved before anything else, as the lines below overwrite all three values that
  // DisableRainbowShoot reads back.
  savedGun_ = currentGun_;
  savedShotType_ = currentShotType_;
  savedAssembledShotType_ = assembledShotType_;
  currentShotType_ = ShotType::RAINBOW;
  assembledShotType_ = ShotType::RAINBOW;
  barrel_->SetMoveRange(rainbowShootSetting_.indicaterMoveRange, rainbowShootSetting_.bobMoveSpeed);
  SetShootCountSetting_(rainbowShootSetting_);
  // The call above set the interval together with the stored count; the argument now replaces that
  // count, both in the shooter and in what GetRainbowShootBallCount returns.
  rainbowShootSetting_.shootCount = shootCount;
  continuousShooter_->SetShootCount(shootCount);
  SetCurrentGun_(normalGun_.get());
  // Switched directly, because CheckBarrelView_ would choose the normal view for this state.
  barrel_->SwitchView(*ufoShooter_);
  enableRainbowShoot_ = true;
}

void GunAssembler::DisableRainbowShoot() {
  // Without an earlier EnableRainbowShoot nothing is saved, and the normal gun stands in.
  GunBase* gun = savedGun_ != nullptr ? savedGun_ : normalGun_.get();
  const ShotType shotType = savedShotType_;
  assembledShotType_ = savedAssembledShotType_;
  enableRainbowShoot_ = false;
  // The sweep returns to the normal setting even when double mode is restored; only count and
  // interval come from the double setting.
  barrel_->SetMoveRange(normalShootSetting_.indicaterMoveRange, normalShootSetting_.bobMoveSpeed);
  SetShootCountSetting_(normalShootSetting_);
  const bool shotgun = gun == shotgun_.get();
  const bool doubled = shotType == ShotType::DOUBLE;
  // Rainbow mode left the normal gun loaded, so the shotgun must be put back before
  // CheckBarrelView_ runs. A saved shotgun with DOUBLE ends with the double count, the six view
  // and DOUBLEANDMULTIPLE.
  if (shotgun) SetCurrentGun_(shotgun_.get());
  if (doubled) {
    currentShotType_ = ShotType::DOUBLE;
    SetShootCountSetting_(doubleShootSetting_);
  } else {
    currentShotType_ = ShotType::NORMAL;
    if (!shotgun) SetCurrentGun_(normalGun_.get());
    SetShootCountSetting_(normalShootSetting_);
  }
  CheckBarrelView_();
}

void GunAssembler::PressTrigger_() { trigger_->Trigger(); }

ENGINE_DI_FACTORY(Magazine)
ENGINE_DI_FACTORY(ObjectShooter)
ENGINE_DI_FACTORY(NormalGun)
ENGINE_DI_FACTORY(Shotgun)
ENGINE_DI_FACTORY(GunTrigger)
ENGINE_DI_FACTORY(ContinuousShooter)
ENGINE_DI_FACTORY(GunAssembler)

}  // namespace GameLogic::PinBall

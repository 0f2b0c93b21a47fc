/*
 * Runs the cycle of a shot, from a paid-in ball to the return of everything that was fired.
 * AddBall() fills the counter, CheckToShoot() takes one ball from it when nothing is pending, and
 * ShootBall() fires and disables shooting on the player control. The cycle closes in
 * OnAllBallRetrieved_(), reached through the event that SetUp() registers; until then
 * allBallRetrieved_ stays false and holds back the next CheckToShoot().
 */
#include "pinball/core/shoot_ball_procedure.h"

#include "engine/container/factory.h"
#include "pinball/core/ball_shooter.h"
#include "pinball/core/balls.h"
#include "pinball/core/guns.h"
#include "pinball/core/player_control.h"
#include "pinball/cups/cup_group.h"
#include "pinball/cups/cup_score_display.h"
#include "pinball/cups/payout_steering.h"
#include "pinball/luckygame/items.h"
#include "pinball/luckygame/rainbow_shoot.h"

namespace GameLogic::PinBall {

void BallCounter::AddBall(int count) {
  currentBallCount_ += count;
  onBallNumChanged_.Invoke();
}

void BallCounter::DecBall() {
  if (currentBallCount_ > 0) --currentBallCount_;
  // Raised even when the count was already 0 and nothing changed.
  onBallNumChanged_.Invoke();
}

void BallCounter::Initialize() {
  currentBallCount_ = 0;
  onBallNumChanged_.Invoke();
}

ShootBallProcedure::ShootBallProcedure(
    std::shared_ptr<BallCounter> ballCounter, std::shared_ptr<GunAssembler> gunAssembler,
    std::shared_ptr<ContinuousShooter> continuousShooter, std::shared_ptr<BallShooter> ballShooter,
    std::shared_ptr<ItemManager> itemManager, std::shared_ptr<CupGroupPresenter> cupGroupPresenter,
    std::shared_ptr<PayoutAdjuster> payoutAdjuster, std::shared_ptr<RetrieveBallHandler> retrieveBallHandler,
    std::shared_ptr<SceneBallHandler> sceneBallHandler,
    std::shared_ptr<PlayerControlPresenter> playerControlPresenter,
    std::shared_ptr<CupScoreDisplayProcedure> cupScoreDisplayProcedure,
    std::shared_ptr<RainbowShootProcedure> rainbowShootProcedure)
    : ballCounter_(std::move(ballCounter)),
      gunAssembler_(std::move(gunAssembler)),
      continuousShooter_(std::move(continuousShooter)),
      ballShooter_(std::move(ballShooter)),
      itemManager_(std::move(itemManager)),
      cupGroupPresenter_(std::move(cupGroupPresenter)),
      payoutAdjuster_(std::move(payoutAdjuster)),
      retrieveBallHandler_(std::move(retrieveBallHandler)),
      sceneBallHandler_(std::move(sceneBallHandler)),
      playerControlPresenter_(std::move(playerControlPresenter)),
      cupScoreDisplayProcedure_(std::move(cupScoreDisplayProcedure)),
      rainbowShootProcedure_(std::move(rainbowShootProcedure)) {}

void ShootBallProcedure::SetUp() {
  gunAssembler_->SetUp();
  retrieveBallHandler_->SetUp();
  allRetrieved_ = retrieveBallHandler_->RegisterOnAllBallRetrievedEvent([this] { OnAllBallRetrieved_(); });
}

void ShootBallProcedure::Initialize() {
  retrieveBallHandler_->Initialize();
  sceneBallHandler_->ReturnAllBalls_();
  // Set directly, so a game stopped in mid-shot does not leave IsReadyToShoot() false; allowShot_
  // keeps its value.
  allBallRetrieved_ = true;
}

void ShootBallProcedure::OnUpdate(float deltaTime) {
  continuousShooter_->Update(deltaTime);
  sceneBallHandler_->OnUpdate();
}

bool ShootBallProcedure::IsReadyToShoot() const {
  return allowShot_ && allBallRetrieved_ && !cupGroupPresenter_->IsCupRearranging() &&
         !cupScoreDisplayProcedure_->IsRunning();
}

void ShootBallProcedure::AddBall(int ballCount) {
  payoutAdjuster_->AddCoin(ballCount);
  ballCounter_->AddBall(ballCount);
  ballShooter_->SuppleBullet();
}

void ShootBallProcedure::CheckToShoot() {
  if (IsReadyToShoot()) CheckPrepareToShoot_();
}

void ShootBallProcedure::CheckPrepareToShoot_() {
  if (ballCounter_->GetBallCount() <= 0) return;
  ballCounter_->DecBall();
  ShootBall();
}

// Tests neither readiness nor the counter: a direct call fires without using up a bought ball,
// while CheckToShoot() does both.
void ShootBallProcedure::ShootBall() {
  // The count is taken before the items lose a use.
  retrieveBallHandler_->UpdateRetrieveBallCount();
  continuousShooter_->Shoot();
  // A shot fired during a rainbow shoot costs the items no use.
  if (!rainbowShootProcedure_->IsRunning()) itemManager_->DecAllItem();
  allBallRetrieved_ = false;
  playerControlPresenter_->EnableShoot(false);
}

void ShootBallProcedure::OnAllBallRetrieved_() {
  allBallRetrieved_ = true;
  sceneBallHandler_->Clear();
  // With three balls bought and shot one by one, the first two returns find 2 and 1 left and call
  // SuppleBullet(); the third finds 0 and raises the use-up event. This comes before the rainbow
  // check, so it also applies during a rainbow shoot.
  if (ballCounter_->GetBallCount() <= 0)
    onPlayerBallUseUpEvent_.Invoke();
  else
    ballShooter_->SuppleBullet();
  // During a rainbow shoot the return is handed to that procedure: no shot is added to the payout,
  // and shooting, disabled by ShootBall(), is not enabled again here.
  if (rainbowShootProcedure_->IsRunning()) {
    rainbowShootProcedure_->OnAllBallRetrieved();
  } else {
    payoutAdjuster_->AddShot();
    playerControlPresenter_->EnableShoot(true);
  }
  // Raised last, so the listener finds the payout and control steps above already done.
  onBallRetrieved_.Invoke();
}

ENGINE_DI_FACTORY(BallCounter)
ENGINE_DI_FACTORY(ShootBallProcedure)

}  // namespace GameLogic::PinBall

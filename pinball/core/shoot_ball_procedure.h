#pragma once
// Turns a bought ball into a shot and tells the game loop when every ball of the shot is back.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameLogic::PinBall {

class BallShooter;
class ContinuousShooter;
class CupGroupPresenter;
class CupScoreDisplayProcedure;
class GunAssembler;
class ItemManager;
class PayoutAdjuster;
class PlayerControlPresenter;
class RainbowShootProcedure;
class RetrieveBallHandler;
class SceneBallHandler;

// Balls bought but not shot yet.
class BallCounter {
 public:
  void AddBall(int count);
  // Never below 0.
  void DecBall();
  int GetBallCount() const { return currentBallCount_; }
  void Initialize();
  Engine::Subscription RegisterOnBallCountChangedEvent(std::function<void()> action) {
    return onBallNumChanged_.Register(std::move(action));
  }

 private:
  int currentBallCount_ = 0;
  Engine::SingleListener<> onBallNumChanged_;
};
ENGINE_DI_FACTORY_DECL(BallCounter)

class ShootBallProcedure {
 public:
  using Inject = Engine::DI::Deps<BallCounter, GunAssembler, ContinuousShooter, BallShooter, ItemManager,
                                  CupGroupPresenter, PayoutAdjuster, RetrieveBallHandler, SceneBallHandler,
                                  PlayerControlPresenter, CupScoreDisplayProcedure, RainbowShootProcedure>;
  ShootBallProcedure(std::shared_ptr<BallCounter> ballCounter, std::shared_ptr<GunAssembler> gunAssembler,
                     std::shared_ptr<ContinuousShooter> continuousShooter,
                     std::shared_ptr<BallShooter> ballShooter, std::shared_ptr<ItemManager> itemManager,
                     std::shared_ptr<CupGroupPresenter> cupGroupPresenter,
                     std::shared_ptr<PayoutAdjuster> payoutAdjuster,
                     std::shared_ptr<RetrieveBallHandler> retrieveBallHandler,
                     std::shared_ptr<SceneBallHandler> sceneBallHandler,
                     std::shared_ptr<PlayerControlPresenter> playerControlPresenter,
                     std::shared_ptr<CupScoreDisplayProcedure> cupScoreDisplayProcedure,
                     std::shared_ptr<RainbowShootProcedure> rainbowShootProcedure);

  void SetUp();
  // Game start and end: no ball waited for, none left on the table; the ball counter stays.
  void Initialize();
  void OnUpdate(float deltaTime);
  // Shots allowed, the last shot's balls all back, the cups still and the cup scores shown.
  bool IsReadyToShoot() const;
  void AddBall(int ballCount);
  void ShootBall();
  // When ready, takes a ball from the counter and shoots it.
  void CheckToShoot();
  void AllowShot(bool allow) { allowShot_ = allow; }
  bool IsAllBallRetrieved() const { return allBallRetrieved_; }
  Engine::Subscription RegisterOnBallRetrievedEvent(std::function<void()> action) {
    return onBallRetrieved_.Register(std::move(action));
  }
  Engine::Subscription RegisterOnPlayerBallUseUpEvent(std::function<void()> action) {
    return onPlayerBallUseUpEvent_.Register(std::move(action));
  }

 private:
  void CheckPrepareToShoot_();
  void OnAllBallRetrieved_();

  std::shared_ptr<BallCounter> ballCounter_;
  std::shared_ptr<GunAssembler> gunAssembler_;
  std::shared_ptr<ContinuousShooter> continuousShooter_;
  std::shared_ptr<BallShooter> ballShooter_;
  std::shared_ptr<ItemManager> itemManager_;
  std::shared_ptr<CupGroupPresenter> cupGroupPresenter_;
  std::shared_ptr<PayoutAdjuster> payoutAdjuster_;
  std::shared_ptr<RetrieveBallHandler> retrieveBallHandler_;
  std::shared_ptr<SceneBallHandler> sceneBallHandler_;
  std::shared_ptr<PlayerControlPresenter> playerControlPresenter_;
  std::shared_ptr<CupScoreDisplayProcedure> cupScoreDisplayProcedure_;
  std::shared_ptr<RainbowShootProcedure> rainbowShootProcedure_;
  bool allBallRetrieved_ = true;
  bool allowShot_ = true;
  Engine::SingleListener<> onBallRetrieved_;
  Engine::SingleListener<> onPlayerBallUseUpEvent_;
  Engine::Subscription allRetrieved_;
};
ENGINE_DI_FACTORY_DECL(ShootBallProcedure)

}  // namespace GameLogic::PinBall

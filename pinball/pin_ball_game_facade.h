#pragma once
// The pin-ball game's entry for the select-game panel, the pet room and the tutorial.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameNetwork {
class AccountInfo;
}
namespace GameLogic::PetSlotSystem {
class GameScoreRatioModel;
struct PingBallRatioTag;
}  // namespace GameLogic::PetSlotSystem

namespace GameLogic::PinBall {

struct GameResult;
class PinBallGameLoop;

class PinBallGameFacade {
 public:
  using Inject = Engine::DI::Deps<
      PinBallGameLoop,
      Engine::DI::Tagged<PetSlotSystem::GameScoreRatioModel, PetSlotSystem::PingBallRatioTag>,
      GameNetwork::AccountInfo>;
  PinBallGameFacade(std::shared_ptr<PinBallGameLoop> loop,
                    std::shared_ptr<PetSlotSystem::GameScoreRatioModel> ratioModel,
                    std::shared_ptr<GameNetwork::AccountInfo> accountInfo);
  virtual ~PinBallGameFacade() = default;

  // A game on the account's coins at the select-game panel's ratio.
  virtual void StartGame();
  // The same, with the tutorial's target payout.
  virtual void StartGameWithTutorial();
  // The one action run with the game's result when the player leaves.
  virtual Engine::Subscription RegisterOnLeaveGameEvent(std::function<void(const GameResult&)> action);
  virtual void ShotBall();
  virtual bool IsReadyToShoot() const;
  // Ends the game: its result, without the analytics record or the leave event.
  virtual GameResult LeaveGameWithTutorial();
  virtual void HideAllDialog();
  virtual void ShowLeaveGameDialog();
  virtual void SetPlayerCredit(int credit);
  virtual void PlayShootButtonAnim();
  virtual void StopShootButtonAnim();

 private:
  void Start_(int payout);

  std::shared_ptr<PinBallGameLoop> loop_;
  std::shared_ptr<PetSlotSystem::GameScoreRatioModel> ratioModel_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  int payout_ = 5;
};
ENGINE_DI_FACTORY_DECL(PinBallGameFacade)

}  // namespace GameLogic::PinBall

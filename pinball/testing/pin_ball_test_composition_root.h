#pragma once
// Developer scene of the pin-ball game alone: its root loads the scene's modules, sets the game up and
// enters a game at once; Return enters a new one; with the auto test on it keeps the balance topped up and
// presses the shoot button every frame. Leaving writes the game's result to the engine console. Nothing of
// the game's flow reaches this scene.
#include <memory>

#include "engine/core/subscription.h"
#include "framework/kernel/composition_root_base.h"

namespace GameFramework::Audio {
class GameBGMPlayer;
}

namespace GameLogic::PinBall {

class CreditModel;
class PinBallGameLoop;
class PlayerControlView;
struct GameResult;

class PinBallTestCompositionRoot : public GameFramework::CompositionRootBase {
 public:
  int initialCredits_ = 5000;
  int targetPayout_ = 5;
  float ballScoreRatio_ = 1000;
  bool enableAutoTest_ = false;

  const std::shared_ptr<PinBallGameLoop>& GetLoop() const { return loop_; }

 protected:
  void BeforeModuleLoad_() override;
  void OnModuleLoaded_() override;
  void Update() override;

 private:
  void EnterGame_();
  void OnLeaveGame_(const GameResult& result);

  std::shared_ptr<PinBallGameLoop> loop_;
  std::shared_ptr<GameFramework::Audio::GameBGMPlayer> music_;
  std::shared_ptr<PlayerControlView> playerControlView_;
  std::shared_ptr<CreditModel> creditModel_;
  Engine::Subscription left_;
};

}  // namespace GameLogic::PinBall

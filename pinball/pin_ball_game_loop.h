/*
 * Declares the loop that ties the pin-ball parts together and keeps the started flag they are run
 * under. An owner calls SetUp once, then for each game gives the payout, initialises, gives the
 * credit and ball ratio, and starts; after that OnUpdate drives the frames. Private handlers stand
 * for the steps after a shot, and the subscriptions at the end of the class are kept for as long
 * as the loop lives. A result goes out in one of two ways: as the return value of
 * LeaveGameWithTutorial, or through the listener registered for leaving.
 */
#pragma once
// The pin-ball game's procedure: wires the game's parts once, runs them every frame while a game is
// started, applies the shot rule, chains the steps after each shot and hands out the game's result.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "framework/procedures/loop_base.h"

namespace Engine {
class Runtime;
}
namespace GameNetwork {
class ILittleGameRecordSender;
}

namespace GameLogic::PinBall {

struct CupData;
// Only declared here, though it is returned by value below; code that calls LeaveGameWithTutorial
// or reads a result's fields must include pinball/game_result.h, as the test root does.
struct GameResult;
class BallScoreRatio;
class CreditPresenter;
class CupProcedure;
class CupRecorder;
class CupScoreDisplayProcedure;
class GetBonusAwardPresenter;
class ICatProcedure;
class ICreditStoreProcedure;
class LeaveGameProcedure;
class LuckyGameProcedure;
class PayoutAdjuster;
class PayoutInfoView;
class PinBallGameScoreLimiter;
class PinBallGameSoundPlayer;
class PinBallSceneBuilder;
class PlayerControlPresenter;
class RainbowShootProcedure;
class ScorePresenter;
class ShootBallProcedure;

// Bound in singleton scope by PinBallProcedureModule, so whoever resolves it there gets the same
// loop, with the same game state and the same single leave listener.
class PinBallGameLoop : public GameFramework::LoopBase {
 public:
  using Inject =
      Engine::DI::Deps<PinBallSceneBuilder, CupProcedure, ShootBallProcedure, LuckyGameProcedure,
                       CupScoreDisplayProcedure, RainbowShootProcedure, ScorePresenter,
                       PlayerControlPresenter, CreditPresenter, PayoutAdjuster, PayoutInfoView,
                       LeaveGameProcedure, PinBallGameSoundPlayer, BallScoreRatio, ICreditStoreProcedure,
                       CupRecorder, ICatProcedure, GetBonusAwardPresenter,
                       GameNetwork::ILittleGameRecordSender, PinBallGameScoreLimiter, Engine::Runtime>;
  // The parameters stand in the same order as the types in Inject; a new part has to be added at
  // the same place in both lists.
  PinBallGameLoop(
      std::shared_ptr<PinBallSceneBuilder> sceneBuilder, std::shared_ptr<CupProcedure> cupProcedure,
      std::shared_ptr<ShootBallProcedure> shootBallProcedure,
      std::shared_ptr<LuckyGameProcedure> luckyGameProcedure,
      std::shared_ptr<CupScoreDisplayProcedure> cupScoreDisplayProcedure,
      std::shared_ptr<RainbowShootProcedure> rainbowShootProcedure,
      std::shared_ptr<ScorePresenter> scorePresenter,
      std::shared_ptr<PlayerControlPresenter> playerControlPresenter,
      std::shared_ptr<CreditPresenter> creditPresenter, std::shared_ptr<PayoutAdjuster> payoutAdjuster,
      std::shared_ptr<PayoutInfoView> payoutInfoView, std::shared_ptr<LeaveGameProcedure> leaveGameProcedure,
      std::shared_ptr<PinBallGameSoundPlayer> soundPlayer, std::shared_ptr<BallScoreRatio> ballScoreRatio,
      std::shared_ptr<ICreditStoreProcedure> creditStoreProcedure, std::shared_ptr<CupRecorder> cupRecorder,
      std::shared_ptr<ICatProcedure> catProcedure,
      std::shared_ptr<GetBonusAwardPresenter> getBonusAwardPresenter,
      std::shared_ptr<GameNetwork::ILittleGameRecordSender> recordSender,
      std::shared_ptr<PinBallGameScoreLimiter> scoreLimiter, std::shared_ptr<Engine::Runtime> runtime);
  ~PinBallGameLoop() override;

  // The test root calls this before Initialize on each entry, unlike the credit and the ratio,
  // which it sets afterwards.
  void SetTargetPayout(int payout);
  // Every part back to its state before a game.
  void Initialize();
  // Set after Initialize, since that puts the parts back to their state before a game.
  void SetPlayerCredit(int credit);
  void SetBallScoreRatio(float ratio);
  void StartGame();
  // Tells whether a game is running; the test root asks it before its automatic presses, so none
  // are made between games.
  bool IsStarted() const { return start_; }
  // The shot rule, as a press of the shoot button.
  void ShotBall() { OnShotBall_(); }
  bool IsReadyToShoot() const;
  // Ends the game and returns its result without the analytics record or the leave listener.
  GameResult LeaveGameWithTutorial();
  void HideAllDialog();
  void ShowLeaveGameDialog();
  void PlayShootButtonAnim();
  void StopShootButtonAnim();
  // The one listener of the result when the player leaves.
  Engine::Subscription RegisterOnLeaveGameEvent(std::function<void(const GameResult&)> action) {
    // A later registration takes the place of the earlier one. The caller stores the returned
    // subscription, as the test root does in left_.
    return onLeaveGame_.Register(std::move(action));
  }
  void LeaveGame();

 protected:
  // SetUp and OnUpdate are what owners call; these two hooks hold the loop's own share of that
  // work.
  void SetUpHook_() override;
  void UpdateHook_(float deltaTime) override;

 private:
  void OnShotBall_();
  void OnAllBallRetrieved_();
  void OnAllCupScoreShowed_();
  void OnSwitchToRainbowCups_();
  void TriggerScoreArriveLimitedEvent_();
  void OnClickConfirmLimitButtonEvent_();
  void PlayCetAnim_(const CupData& cupData);
  GameResult GetGameResult_();
  void SendGameResultRecord_(const GameResult& result);
  void HotKeyScript_();

  std::shared_ptr<PinBallSceneBuilder> sceneBuilder_;
  std::shared_ptr<CupProcedure> cupProcedure_;
  std::shared_ptr<ShootBallProcedure> shootBallProcedure_;
  std::shared_ptr<LuckyGameProcedure> luckyGameProcedure_;
  std::shared_ptr<CupScoreDisplayProcedure> cupScoreDisplayProcedure_;
  std::shared_ptr<RainbowShootProcedure> rainbowShootProcedure_;
  std::shared_ptr<ScorePresenter> scorePresenter_;
  std::shared_ptr<PlayerControlPresenter> playerControlPresenter_;
  std::shared_ptr<CreditPresenter> creditPresenter_;
  std::shared_ptr<PayoutAdjuster> payoutAdjuster_;
  std::shared_ptr<PayoutInfoView> payoutInfoView_;
  // Bound without a singleton scope, so this instance belongs to the loop alone, while parts such
  // as cupProcedure_ are singletons shared with their other users.
  std::shared_ptr<LeaveGameProcedure> leaveGameProcedure_;
  std::shared_ptr<PinBallGameSoundPlayer> soundPlayer_;
  std::shared_ptr<BallScoreRatio> ballScoreRatio_;
  std::shared_ptr<ICreditStoreProcedure> creditStoreProcedure_;
  std::shared_ptr<CupRecorder> cupRecorder_;
  std::shared_ptr<ICatProcedure> catProcedure_;
  std::shared_ptr<GetBonusAwardPresenter> getBonusAwardPresenter_;
  std::shared_ptr<GameNetwork::ILittleGameRecordSender> recordSender_;
  std::shared_ptr<PinBallGameScoreLimiter> scoreLimiter_;
  std::shared_ptr<Engine::Runtime> runtime_;
  // The result is passed by const reference, so a listener that needs it after the call should
  // copy it.
  Engine::SingleListener<const GameResult&> onLeaveGame_;
  // False from construction, so IsStarted answers no before the first game.
  bool start_ = false;
  // Members are destroyed in reverse order of declaration, so these subscriptions go before the
  // parts declared above them. Keep them below those parts.
  Engine::Subscription ballRetrieved_;
  Engine::Subscription allScoreShowed_;
  Engine::Subscription shotPressed_;
  Engine::Subscription leave_;
  Engine::Subscription switchToRainbowCups_;
  Engine::Subscription rainbowCupHit_;
  Engine::Subscription ballInCup_;
  Engine::Subscription limitConfirmed_;
};
ENGINE_DI_FACTORY_DECL(PinBallGameLoop)

}  // namespace GameLogic::PinBall

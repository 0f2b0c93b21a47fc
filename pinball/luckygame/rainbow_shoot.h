#pragma once
// The bonus award and the rainbow shoot it starts: once the bonus pop-up has ended and every ball is back,
// a UFO fires 30 free balls at a row of rainbow cups; their win score is settled into the game's score as
// flying tickets, and normal play resumes.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "framework/bases/views.h"
#include "framework/kernel/scene_module.h"
#include "framework/timer/timers.h"
#include "pinball/luckygame/lucky_game.h"

namespace Engine {
class Animator;
}
namespace GameFramework::Audio {
class GameBGMPlayer;
}
namespace GameFramework::Numbers {
class UINumber;
}
namespace GameFramework::Timer {
class EventInvoker;
}

namespace GameLogic::PinBall {

class BallShooter;
class CupScoreSettlePresenter;
class GunAssembler;
class ItemManager;
class Magazine;
class PlayerControlPresenter;
class ShootBallProcedure;
class UFOShooter;

// The rainbow's win score while its balls fall: "Show" when the burst is ready, hidden when it is back.
class RainbowShootWinScoreView : public GameFramework::ScreenViewBase {
 public:
  static constexpr float crossFadeTime_ = 0.1f;
  void SetParts(GameFramework::Numbers::UINumber* number) { number_ = number; }
  void SetNumber(int number);
  void PlayShowAnim();

 protected:
  void SetUpHook_() override;

 private:
  GameFramework::Numbers::UINumber* number_ = nullptr;
  Engine::Animator* animator_ = nullptr;
};
// "RainbowShootWinScoreView" with its six-digit "number_".
Engine::ObjectTemplate RainbowShootWinScoreViewTemplate();

class RainbowShootWinScorePresenter {
 public:
  using Inject = Engine::DI::Deps<RainbowShootWinScoreView>;
  explicit RainbowShootWinScorePresenter(std::shared_ptr<RainbowShootWinScoreView> view)
      : view_(std::move(view)) {}
  void SetUp();
  void SetNumber(int number);
  void Show();
  // At once.
  void Hide();

 private:
  std::shared_ptr<RainbowShootWinScoreView> view_;
};
ENGINE_DI_FACTORY_DECL(RainbowShootWinScorePresenter)

// Shows the rainbow's total, lets it fly into the score 4.5 s later, and ends 1.6 s after the last ticket.
class RainbowShootScoreSettleProcedure {
 public:
  static constexpr float kWaitBeforeTickets = 4.5f;
  static constexpr float kWaitAfterTickets = 1.6f;
  using Inject = Engine::DI::Deps<CupScoreSettlePresenter, GameFramework::Audio::GameBGMPlayer,
                                  GameFramework::Timer::EventInvoker>;
  RainbowShootScoreSettleProcedure(std::shared_ptr<CupScoreSettlePresenter> settlePresenter,
                                   std::shared_ptr<GameFramework::Audio::GameBGMPlayer> bgmPlayer,
                                   std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker);
  void SetUp();
  // Its pending steps are cancelled.
  void Initialize();
  void SetTotalWinScore(int score) { totalWinScore_ = score; }
  void Show();
  void OnUpdate(float deltaTime);
  void RegisterOnAllTicketFliedEvent(std::function<void()> action) {
    onAllTicketFliedEvent_ = std::move(action);
  }

 private:
  void PlayGetTicketAnim_();
  void OnGetTicketAnimEnd_();
  void OnAllTicketFlied_();

  std::shared_ptr<CupScoreSettlePresenter> settlePresenter_;
  std::shared_ptr<GameFramework::Audio::GameBGMPlayer> bgmPlayer_;
  std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker_;
  int totalWinScore_ = 0;
  std::function<void()> onAllTicketFliedEvent_ = [] {};
};
ENGINE_DI_FACTORY_DECL(RainbowShootScoreSettleProcedure)

class RainbowShootProcedure {
 public:
  static constexpr float kUFOStepTime = 1.0f;
  static constexpr float kCupSwitchTime = 2.0f;
  static constexpr float kReadyTime = 5.5f;
  using Inject = Engine::DI::Deps<ItemManager, RainbowShootWinScorePresenter, UFOShooter, BallShooter,
                                  GunAssembler, Magazine, PlayerControlPresenter,
                                  GameFramework::Timer::EventInvoker, GameFramework::Audio::GameBGMPlayer,
                                  LuckyGameProcedure, RainbowShootScoreSettleProcedure>;
  RainbowShootProcedure(std::shared_ptr<ItemManager> itemManager,
                        std::shared_ptr<RainbowShootWinScorePresenter> winScorePresenter,
                        std::shared_ptr<UFOShooter> ufoShooter, std::shared_ptr<BallShooter> ballShooter,
                        std::shared_ptr<GunAssembler> gunAssembler, std::shared_ptr<Magazine> magazine,
                        std::shared_ptr<PlayerControlPresenter> playerControlPresenter,
                        std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker,
                        std::shared_ptr<GameFramework::Audio::GameBGMPlayer> bgmPlayer,
                        std::shared_ptr<LuckyGameProcedure> luckyGameProcedure,
                        std::shared_ptr<RainbowShootScoreSettleProcedure> rainbowShootGetScoreProcedure);
  void SetUp();
  // The settle's pending steps cancelled, the win score 0.
  void Initialize();
  void Start();
  void OnUpdate(float deltaTime);
  // A ball in a rainbow cup, worth this much; saturates.
  void AddWinScore(int score);
  void OnAllBallRetrieved();
  bool IsRunning() const { return running_; }
  void SetShootCount(int count) { shootCount_ = count; }
  Engine::Subscription RegisterOnSwitchToRainbowCupsEvent(std::function<void()> action) {
    return onSwitchToRainbowCups_.Register(std::move(action));
  }
  int GetTotalWinScore() const { return totalWinScore_; }

 private:
  void OnUFOEnter_();
  void OnSwitchToRainbowCups_();
  void OnReadyToShoot_();
  void OnRainbowShootEnd_();
  void EnableLuckyGameAward_(bool enable);

  std::shared_ptr<ItemManager> itemManager_;
  std::shared_ptr<RainbowShootWinScorePresenter> winScorePresenter_;
  std::shared_ptr<UFOShooter> ufoShooter_;
  std::shared_ptr<BallShooter> ballShooter_;
  std::shared_ptr<GunAssembler> gunAssembler_;
  std::shared_ptr<Magazine> magazine_;
  std::shared_ptr<PlayerControlPresenter> playerControlPresenter_;
  std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker_;
  std::shared_ptr<GameFramework::Audio::GameBGMPlayer> bgmPlayer_;
  // Not owned: the lucky game holds the bonus pop-up, which holds this.
  std::weak_ptr<LuckyGameProcedure> luckyGameProcedure_;
  std::shared_ptr<RainbowShootScoreSettleProcedure> rainbowShootGetScoreProcedure_;
  Engine::SingleListener<> onSwitchToRainbowCups_;
  bool running_ = false;
  int shootCount_ = 1;
  int totalWinScore_ = 0;
};
ENGINE_DI_FACTORY_DECL(RainbowShootProcedure)

// The bonus pop-up: "Show", "Loop" and "Hide".
class GetBonusAwardView : public GameFramework::ScreenViewBase {
 public:
  static constexpr float crossFadeTime_ = 0.1f;
  void SetParts(Engine::Animator* animator) { animator_ = animator; }
  void PlayShowAnim();
  void PlayLoopAnim();
  void PlayHideAnim();
  void PlayBonusChallengeVoice() {}

 protected:
  void SetUpHook_() override;

 private:
  Engine::Animator* animator_ = nullptr;
};
Engine::ObjectTemplate GetBonusAwardViewTemplate();

// Announces the rainbow shoot: shown for 7 s of its own time (the hide from 6 s), then it waits for every
// ball of the field and starts the rainbow shoot with its 30 balls.
class GetBonusAwardPresenter : public GetLuckyGameAwardPresenter {
 public:
  static constexpr int kRainbowShootCount = 30;
  using Inject = Engine::DI::Deps<GetBonusAwardView, PlayerControlPresenter, ShootBallProcedure,
                                  LuckyGameProcedure, RainbowShootProcedure>;
  GetBonusAwardPresenter(std::shared_ptr<GetBonusAwardView> view,
                         std::shared_ptr<PlayerControlPresenter> playerControlPresenter,
                         std::shared_ptr<ShootBallProcedure> shootBallProcedure,
                         std::shared_ptr<LuckyGameProcedure> luckyGameProcedure,
                         std::shared_ptr<RainbowShootProcedure> rainbowShootProcedure);
  void SetUp() override;
  void OnShowGetItemUI() override;
  // The pop-up's time, then the start of the rainbow shoot once the balls are back.
  void OnUpdate(float deltaTime) override;
  bool IsWaitingForRainbowShoot() const { return checkForRainbowShoot_; }
  float showAnimDuration_ = 6.0f;
  float hideAnimDuration_ = 7.0f;

 protected:
  void OnGetUIShowOver_() override;

 private:
  std::shared_ptr<GetBonusAwardView> view_;
  std::shared_ptr<PlayerControlPresenter> playerControlPresenter_;
  std::shared_ptr<ShootBallProcedure> shootBallProcedure_;
  // Not owned: the lucky game holds this pop-up.
  std::weak_ptr<LuckyGameProcedure> luckyGameProcedure_;
  std::shared_ptr<RainbowShootProcedure> rainbowShootProcedure_;
  GameFramework::Timer::TimeEventScheduler scheduler_;
  bool checkForRainbowShoot_ = false;
};
ENGINE_DI_FACTORY_DECL(GetBonusAwardPresenter)

// The win-score panel, the settle panel and the flying tickets.
class BonusModule : public GameFramework::SceneModule {
 public:
  BonusModule();
  void Load() override;

 private:
  Engine::ObjectTemplate rainbowShootWinScoreView_;
  Engine::ObjectTemplate cupScoreSettleView_;
  Engine::ObjectTemplate cupScoreFlyToTicketsView_;
};

}  // namespace GameLogic::PinBall

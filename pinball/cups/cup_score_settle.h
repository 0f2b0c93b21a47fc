#pragma once
// The settle panel of the rainbow shoot: it shows the rainbow's total, then pays it into the game's score
// one point at a time over about five seconds while the tickets fly and a sound ticks.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/named_invoker.h"
#include "engine/core/object_template.h"
#include "framework/bases/views.h"
#include "framework/timer/timers.h"

namespace Engine {
class Animator;
}
namespace GameFramework::Numbers {
class UINumber;
}
namespace GameLogic::LittlePirrinGame {
class GetTicketAnimSpeedCalculator;
}

namespace GameLogic::PinBall {

class PinBallGameSoundPlayer;
class ScoreModel;

// The total still to pay; "Show" when it opens, the trigger "Hide" and hidden 2 s later when it closes.
class CupScoreSettleView : public GameFramework::ScreenViewBase {
 public:
  static constexpr float kHideDelay = 2.0f;
  void SetParts(GameFramework::Numbers::UINumber* scoreNumber, Engine::Animator* animator) {
    scoreNumber_ = scoreNumber;
    animator_ = animator;
  }
  void SetNumber(int number);
  void PlayShowAnim();
  void PlayHideAnim();

 protected:
  void SetUpHook_() override;
  void Update() override;

 private:
  GameFramework::Numbers::UINumber* scoreNumber_ = nullptr;
  Engine::Animator* animator_ = nullptr;
  Engine::NamedInvoker invoker_;
  bool numberSetUp_ = false;
};
// "CupScoreSettleView" with its nine-digit "scoreNumber_".
Engine::ObjectTemplate CupScoreSettleViewTemplate();

// The flying tickets: "Start" while they fly; the trigger "End" and hidden 0.2 s later.
class CupScoreFlyToTicketsView : public GameFramework::ScreenViewBase {
 public:
  static constexpr float kHideDelay = 0.2f;
  void SetParts(Engine::Animator* animator) { animator_ = animator; }
  void StartFlyAnim();
  void PlayHideAnim();

 protected:
  void SetUpHook_() override;
  void Update() override;

 private:
  Engine::Animator* animator_ = nullptr;
  Engine::NamedInvoker invoker_;
};
Engine::ObjectTemplate CupScoreFlyToTicketsViewTemplate();

class CupScoreSettlePresenter {
 public:
  static constexpr float kSoundInterval = 0.1f;
  using Inject =
      Engine::DI::Deps<CupScoreSettleView, CupScoreFlyToTicketsView,
                       LittlePirrinGame::GetTicketAnimSpeedCalculator, PinBallGameSoundPlayer, ScoreModel>;
  CupScoreSettlePresenter(std::shared_ptr<CupScoreSettleView> settleView,
                          std::shared_ptr<CupScoreFlyToTicketsView> ticketsView,
                          std::shared_ptr<LittlePirrinGame::GetTicketAnimSpeedCalculator> speedCalculator,
                          std::shared_ptr<PinBallGameSoundPlayer> soundPlayer,
                          std::shared_ptr<ScoreModel> scoreModel);
  void SetUp();
  void Initialize() { currentScore_ = 0; }
  // Adds to the points to pay, saturating, and shows them.
  void SetScore(int score);
  // The panel opens on 0.
  void Show();
  // The points fly from now on, about five seconds in all.
  void PlayGetTicketAnim();
  void Hide();
  void OnUpdate(float deltaTime);
  void RegisterOnGetTicketAnimEndEvent(std::function<void()> action) {
    onGetTicketAnimEndEvent_ = std::move(action);
  }
  int GetCurrentScore() const { return currentScore_; }
  bool IsFlying() const { return startFlyToTickets_; }

 private:
  void OnCurrentScoreChanged_();
  void PlayTicketFlySound_();
  void CalculatePayTickets_(float deltaTime);
  void CheckTicketFlyAnimIsEndOrNot_();

  std::shared_ptr<CupScoreSettleView> settleView_;
  std::shared_ptr<CupScoreFlyToTicketsView> ticketsView_;
  std::shared_ptr<LittlePirrinGame::GetTicketAnimSpeedCalculator> speedCalculator_;
  std::shared_ptr<PinBallGameSoundPlayer> soundPlayer_;
  std::shared_ptr<ScoreModel> scoreModel_;
  GameFramework::Timer::SimpleTimer playSoundTimer_;
  std::function<void()> onGetTicketAnimEndEvent_ = [] {};
  int currentScore_ = 0;
  bool startFlyToTickets_ = false;
  float passedTime_ = 0.0f;
  float eachViewFlyInterval_ = 0.01f;
};
ENGINE_DI_FACTORY_DECL(CupScoreSettlePresenter)

}  // namespace GameLogic::PinBall

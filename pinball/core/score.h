#pragma once
// The game's ratio (ball price and score multiplier in one), its win score and the most one game may win.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "framework/bases/views.h"

namespace GameFramework::Numbers {
class UINumber;
}
namespace GameLogic::GameSystem {
class MandatoryEndDialogPresenter;
struct LittleGameMaxIntimacySetting;
}  // namespace GameLogic::GameSystem

namespace GameLogic::PinBall {

struct CupData;
class PayoutRecorder;

class BallScoreRatio {
 public:
  // Price and score ratio both become the ratio.
  void SetRatio(float ratio) {
    ballPrice_ = ratio;
    scoreRatio_ = ratio;
  }
  float GetBallPrice() const { return ballPrice_; }
  float GetScoreRatio() const { return scoreRatio_; }

 private:
  float ballPrice_ = 1000.0f;
  float scoreRatio_ = 1000.0f;
};
ENGINE_DI_FACTORY_DECL(BallScoreRatio)

// The converted total score: cup scores times the truncated ratio plus the points paid in as they are. It
// saturates at the int range rather than wrap.
class ScoreModel {
 public:
  using Inject = Engine::DI::Deps<PayoutRecorder, BallScoreRatio>;
  ScoreModel(std::shared_ptr<PayoutRecorder> payoutRecorder, std::shared_ptr<BallScoreRatio> ratio);

  void AddScore(const CupData& cup);
  void AddScore(int points);
  void SetScore(int score);
  int GetConvertedTotalScore() const { return convertedTotalScore_; }
  void Clear() { SetScore(0); }
  Engine::Subscription RegisterOnScoreChangedEvent(std::function<void()> action) {
    return onScoreChangedEvent_.Register(std::move(action));
  }

 private:
  void Add_(long long points);

  std::shared_ptr<PayoutRecorder> payoutRecorder_;
  std::shared_ptr<BallScoreRatio> ratio_;
  int convertedTotalScore_ = 0;
  Engine::SingleListener<> onScoreChangedEvent_;
};
ENGINE_DI_FACTORY_DECL(ScoreModel)

class ScoreView : public GameFramework::ScreenViewBase {
 public:
  void SetParts(GameFramework::Numbers::UINumber* ticketNumber) { ticketNumber_ = ticketNumber; }
  // Clamped to what the digits can show.
  void SetTicketNumber(int number);
  void Initialize() { SetTicketNumber(0); }
  int GetTicketNumber() const;

 protected:
  void SetUpHook_() override;

 private:
  GameFramework::Numbers::UINumber* ticketNumber_ = nullptr;
};
// "ScoreView" with its nine-digit "ticketNumber_".
Engine::ObjectTemplate ScoreViewTemplate();

class ScorePresenter {
 public:
  using Inject = Engine::DI::Deps<ScoreModel, ScoreView>;
  ScorePresenter(std::shared_ptr<ScoreModel> model, std::shared_ptr<ScoreView> view);
  void SetUp();
  // Every game start and end: 0.
  void Initialize() { model_->SetScore(0); }
  int GetScore() const { return model_->GetConvertedTotalScore(); }

 private:
  void OnScoreChanged_();

  std::shared_ptr<ScoreModel> model_;
  std::shared_ptr<ScoreView> view_;
  Engine::Subscription scoreChanged_;
};
ENGINE_DI_FACTORY_DECL(ScorePresenter)

// Ends the game once the win score is above the most intimacy one game may give.
class PinBallGameScoreLimiter {
 public:
  using Inject = Engine::DI::Deps<GameSystem::MandatoryEndDialogPresenter, ScorePresenter,
                                  GameSystem::LittleGameMaxIntimacySetting>;
  PinBallGameScoreLimiter(std::shared_ptr<GameSystem::MandatoryEndDialogPresenter> dialog,
                          std::shared_ptr<ScorePresenter> scorePresenter,
                          std::shared_ptr<GameSystem::LittleGameMaxIntimacySetting> setting);
  // Strictly greater: a total equal to the limit still plays.
  bool IsScoreArriveLimit() const;
  // Opens the mandatory-end dialog; its confirm closes it and runs the listener.
  void TriggerArriveLimitEvent();
  Engine::Subscription RegisterOnClickConfirmButtonEvent(std::function<void()> action) {
    return onClickConfirmButtonEvent_.Register(std::move(action));
  }

 private:
  void ClickConfirmButtonEvent_();

  std::shared_ptr<GameSystem::MandatoryEndDialogPresenter> dialog_;
  std::shared_ptr<ScorePresenter> scorePresenter_;
  std::shared_ptr<GameSystem::LittleGameMaxIntimacySetting> setting_;
  Engine::SingleListener<> onClickConfirmButtonEvent_;
};
ENGINE_DI_FACTORY_DECL(PinBallGameScoreLimiter)

}  // namespace GameLogic::PinBall

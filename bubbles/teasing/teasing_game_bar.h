#pragma once
// The teasing game's bar: a wand marker runs back and forth along it; a tap anywhere stops it, and a stop
// strictly inside the target zone wins. Without a tap the shared countdown stops it after ten seconds.
#include <functional>
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "framework/bases/views.h"
#include "framework/timer/time_event.h"
#include "ui/tips/tip_views.h"

namespace Engine {
class Animator;
class RectTransform;
class Runtime;
}  // namespace Engine
namespace Engine::DI {
class Kernel;
}

namespace GameLogic::PetBubbleSystem {

class BubbleGameTimerPresenter;

struct TeasingGameBarSetting {
  // The zone's width and centre as fractions of the bar.
  float SuccessRange = 0.07f;
  float TargetPoint = 0.5f;
  // Bar lengths per second.
  float TeaserWandSpeed = 1.0f;
};

class TeasingGameModel {
 public:
  using Inject = Engine::DI::Deps<TeasingGameBarSetting>;
  explicit TeasingGameModel(std::shared_ptr<TeasingGameBarSetting> setting) : setting_(std::move(setting)) {}
  // Back at the left end, not won; the direction stays as the last game left it.
  void GameStart();
  // Moves by the speed; a position past an end turns the marker (the position is not clamped).
  void OnUpdate(float deltaTime);
  // Won strictly inside the zone.
  void GameStop();
  bool GetGameResult() const { return gameResult_; }
  float GetCurrentTeaserWandPointPercentage() const { return currentPercentage_; }

 private:
  std::shared_ptr<TeasingGameBarSetting> setting_;
  float currentPercentage_ = 0.0f;
  bool isAddingPercentage_ = true;
  bool gameResult_ = false;
};
ENGINE_DI_FACTORY_DECL(TeasingGameModel)

class ITeasingGameBarView {
 public:
  virtual ~ITeasingGameBarView() = default;
  virtual void PlayBarCloseAnim() = 0;
  virtual void ShowCurrentTeaserWandPoint(float teaserWandPointPercentage) = 0;
  virtual void Hide() = 0;
  virtual void Show() = 0;
  virtual void InitializeTeaserWandPoint() = 0;
  virtual void PlayWinGameAnim() = 0;
  virtual void PlayLoseGameAnim() = 0;
  virtual void PlayButterflyLoopAnim() = 0;
  virtual void PlayWinGameSound() = 0;
  virtual void PlayLoseGameSound() = 0;
};

class TeasingGameBarView : public GameFramework::ScreenViewBase,
                           public ITeasingGameBarView,
                           public GameUI::SoundingView {
 public:
  struct Parts {
    Engine::RectTransform* totalRangeObject = nullptr;
    Engine::RectTransform* successRange = nullptr;
    Engine::RectTransform* successRangeGlow = nullptr;
    Engine::RectTransform* teaserWandPoint = nullptr;
    Engine::Animator* barAnimator = nullptr;
    Engine::Animator* teaserWandAnimator = nullptr;
    float teaserWandMinimumPoint = -245.0f;
    float teaserWandMaximumPoint = 250.0f;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }
  void SetSetting(std::shared_ptr<TeasingGameBarSetting> setting) { setting_ = std::move(setting); }
  void PlayBarCloseAnim() override;
  void ShowCurrentTeaserWandPoint(float teaserWandPointPercentage) override;
  void Hide() override { ScreenViewBase::Hide(); }
  void Show() override { ScreenViewBase::Show(); }
  void InitializeTeaserWandPoint() override { ShowCurrentTeaserWandPoint(0.0f); }
  void PlayWinGameAnim() override;
  void PlayLoseGameAnim() override;
  void PlayButterflyLoopAnim() override;
  void PlayWinGameSound() override;
  void PlayLoseGameSound() override;

 protected:
  // Checks the parts, lays the zone out from the setting and hides the bar.
  void SetUpHook_() override;

 private:
  void SetSuccessRange_();

  Parts parts_;
  std::shared_ptr<TeasingGameBarSetting> setting_;
};

// "TeasingGameBarView" with "totalRangeObject_", "successRange_", "successRangeGlow_", "teaserWandPoint_" and
// the two animators.
Engine::ObjectTemplate TeasingGameBarViewTemplate();

class TeasingGameBarPresenter {
 public:
  using Inject = Engine::DI::Deps<ITeasingGameBarView, TeasingGameModel>;
  TeasingGameBarPresenter(std::shared_ptr<ITeasingGameBarView> view, std::shared_ptr<TeasingGameModel> model)
      : view_(std::move(view)), model_(std::move(model)) {}
  virtual ~TeasingGameBarPresenter() = default;
  virtual void GameStart();
  // The marker stops and the result is decided.
  virtual void PlayerClickBarEvent();
  virtual void PlayBarCloseAnim() { view_->PlayBarCloseAnim(); }
  virtual void PlayTeasingBarGameOverAnim_(bool gameResult);
  virtual bool GetGameResult() const { return model_->GetGameResult(); }
  virtual void OnUpdate(float deltaTime);
  // Shown with the marker at the left end.
  virtual void Show();
  virtual void Hide() { view_->Hide(); }

 private:
  std::shared_ptr<ITeasingGameBarView> view_;
  std::shared_ptr<TeasingGameModel> model_;
  bool gameIsPlaying_ = false;
};
ENGINE_DI_FACTORY_DECL(TeasingGameBarPresenter)

class ITeasingGameTouchChecker {
 public:
  virtual ~ITeasingGameTouchChecker() = default;
  virtual void RegisterPlayerTouchPanelEvent(std::function<void()> playerTouchPanelEvent) = 0;
  virtual void OpeningTouch() = 0;
  virtual void ClosingTouch() = 0;
  virtual void OnUpdate(float deltaTime) = 0;
};

// A tap anywhere: the left mouse button down in this frame, or a single touch that just began.
class TeasingGameTouchChecker : public ITeasingGameTouchChecker {
 public:
  using Inject = Engine::DI::Deps<Engine::Runtime>;
  explicit TeasingGameTouchChecker(std::shared_ptr<Engine::Runtime> runtime) : runtime_(std::move(runtime)) {}
  void RegisterPlayerTouchPanelEvent(std::function<void()> playerTouchPanelEvent) override {
    playerTouchPanel_ = std::move(playerTouchPanelEvent);
  }
  void OpeningTouch() override { isEnableTouch_ = true; }
  void ClosingTouch() override { isEnableTouch_ = false; }
  void OnUpdate(float deltaTime) override;

 private:
  std::shared_ptr<Engine::Runtime> runtime_;
  std::function<void()> playerTouchPanel_ = [] {};
  bool isEnableTouch_ = false;
};
ENGINE_DI_FACTORY_DECL(TeasingGameTouchChecker)

class TeasingGameExecutor {
 public:
  // Seconds of the bar game before the countdown is forced, and the countdown's length.
  static constexpr float kForcedCountdownDelay = 10.0f;
  static constexpr int kCountdownSeconds = 5;

  using Inject =
      Engine::DI::Deps<TeasingGameBarPresenter, BubbleGameTimerPresenter, ITeasingGameTouchChecker>;
  TeasingGameExecutor(std::shared_ptr<TeasingGameBarPresenter> bar,
                      std::shared_ptr<BubbleGameTimerPresenter> timer,
                      std::shared_ptr<ITeasingGameTouchChecker> touchChecker)
      : bar_(std::move(bar)), timer_(std::move(timer)), touchChecker_(std::move(touchChecker)) {}
  virtual ~TeasingGameExecutor() = default;
  // Takes the touch checker's taps.
  virtual void SetUp();
  virtual void RegisterBarClickedEvent(std::function<void()> action) { barClickedEvent_ = std::move(action); }
  virtual void GameStart();
  virtual void PlayBarOpenAnim() { bar_->Show(); }
  virtual void PlayBarCloseAnim() { bar_->PlayBarCloseAnim(); }
  virtual void PlayTeasingBarGameOverAnim_() { bar_->PlayTeasingBarGameOverAnim_(bar_->GetGameResult()); }
  virtual bool GetGameResult() const { return bar_->GetGameResult(); }
  virtual void HideTeasingGameUI();
  virtual void OnUpdate(float deltaTime);

 private:
  void OnTap_();
  void StartCountdown_();
  void OnTimeUp_();

  std::shared_ptr<TeasingGameBarPresenter> bar_;
  std::shared_ptr<BubbleGameTimerPresenter> timer_;
  std::shared_ptr<ITeasingGameTouchChecker> touchChecker_;
  std::function<void()> barClickedEvent_ = [] {};
  bool needAddTimeToTimer_ = false;
  GameFramework::Timer::EventInvoker eventInvoker_;
};
ENGINE_DI_FACTORY_DECL(TeasingGameExecutor)

// The teasing game with its bar, executor, touch checker and the shared countdown, each one instance; the bar
// and the countdown from these templates, the bar given the container's TeasingGameBarSetting (and its sound
// player when asked). The caller binds the setting, the speech box and the cat and conversation players.
void BindTeasingGame(Engine::DI::Kernel& kernel, const Engine::ObjectTemplate& teasingBar,
                     const Engine::ObjectTemplate& bubbleGameTimer, const std::string& caller,
                     bool giveSoundPlayer);

}  // namespace GameLogic::PetBubbleSystem

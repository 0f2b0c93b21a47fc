#pragma once
// The cat level-up panel of the after-game check-out: the level bar runs the game's intimacy gain forward
// from the cat's state at feed-room entry, each full bar levels the cat and counts a star and its coins, and
// the end (or the skip) grants the coins.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "framework/timer/time_event.h"
#include "ui/currency/currency_tags.h"

namespace GameFramework::Audio {
class GameSoundPlayer;
}
namespace GameUI {
class AddCurrencyHandler;
class CountModel;
}  // namespace GameUI
namespace GameLogic::PetRoomSystem {
class CountDownProgressBarAnimator;
class IProgressBarView;
class IncreaseTreasureHandler;
class IPetRoomModel;
class PetInfoFinder;
class PetLevelUpCalculator;
}  // namespace GameLogic::PetRoomSystem
namespace GameLogic::PetSlotSystem {
class ISelectPetContent;
class SelectPetControl;
}  // namespace GameLogic::PetSlotSystem
namespace GameLogic::LittlePirrinGame {
class FeedRoomFrontBlockPresenter;
class GameCurrencyPresenter;
class IPetLevelUpPanelView;
class LittleGameCatPresenter;
}  // namespace GameLogic::LittlePirrinGame
namespace GameLogic::TutorialSystem {
class TutorialProgressRecorder;
}

namespace GameLogic::RewardSystem {

class PetLevelProgressBarView;

// The level bar view driven by a stepping bar animator.
class PetLevelProgressCountDownAnimator {
 public:
  using Inject = Engine::DI::Deps<PetLevelProgressBarView>;
  // Over a stepping animator and a bar of its own.
  explicit PetLevelProgressCountDownAnimator(std::shared_ptr<PetLevelProgressBarView> view);
  virtual ~PetLevelProgressCountDownAnimator() = default;
  // The bar view at its full length; every step shows the bar's amount, a full bar shines.
  void SetUp();
  void SetIntervalTime(float seconds);
  void SetMaxAnimationDuration(float seconds);
  void SetCurrentLevel(int level);
  // The bar's maximum and the need shown in the intimacy text.
  void SetMaxAmount(int amount);
  // The intimacy text and the bar's amount.
  void SetCurrentIntimacy(int amount);
  void SetTotalIncreasedAmount(int amount);
  int GetRemain() const;
  void Start();
  void Stop();
  // Fed to the bar a step interval at a time, so that a step which pauses the bar ends the frame's steps.
  void AddTime(float deltaTime);
  void CloseShinningRotate();
  void RegisterOnIncreasedEvent(std::function<void()> action) { onIncreasedEvent_ = std::move(action); }
  void RegisterOnFullEvent(std::function<void()> action) { onFull_ = std::move(action); }
  void RegisterOnEndEvent(std::function<void()> action) { onEnd_ = std::move(action); }
  // The bar animator's other settings, for the developer test scene.
  void SetView(PetRoomSystem::IProgressBarView* view, int length);
  void SetIncreaseOffsetAmount(int amount);
  void SetCurrentAmount(int amount);

 private:
  std::shared_ptr<PetLevelProgressBarView> view_;
  std::shared_ptr<PetRoomSystem::CountDownProgressBarAnimator> animator_;
  float increaseInterval_ = 0.01f;
  std::function<void()> onIncreasedEvent_ = [] {};
  std::function<void()> onFull_ = [] {};
  std::function<void()> onEnd_ = [] {};
};
ENGINE_DI_FACTORY_DECL(PetLevelProgressCountDownAnimator)

// The feed-room cat's level-up: its animation, the bar's next need, the level text and the cat panel.
class LevelUpCatAnimator {
 public:
  using Inject = Engine::DI::Deps<LittlePirrinGame::LittleGameCatPresenter, PetLevelProgressCountDownAnimator,
                                  PetRoomSystem::IPetRoomModel, GameFramework::Audio::GameSoundPlayer,
                                  PetSlotSystem::SelectPetControl>;
  LevelUpCatAnimator(std::shared_ptr<LittlePirrinGame::LittleGameCatPresenter> littleGameCatPresenter,
                     std::shared_ptr<PetLevelProgressCountDownAnimator> animator,
                     std::shared_ptr<PetRoomSystem::IPetRoomModel> petRoomModel,
                     std::shared_ptr<GameFramework::Audio::GameSoundPlayer> gameSoundPlayer,
                     std::shared_ptr<PetSlotSystem::SelectPetControl> selectPetControl);
  virtual ~LevelUpCatAnimator() = default;
  void SetDisplayLevel(int level) { currentDisplayLevel_ = level; }
  int GetDisplayLevel() const { return currentDisplayLevel_; }
  // The level the last level-up started from (the maximum level when the cat was there already).
  int GetPrevLevel() const { return prevLevel_; }
  // One level up: the level text after 0.4 s, the end listener after 1 s.
  void PlayLevelUp();
  void RegisterOnEndOfCatAnimation(std::function<void()> action) { onEndOfCatAnimation_ = std::move(action); }
  void CancelInvoke() { eventInvoker_.CancelAllInvoke(); }
  void AddTime(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  void ShowLevel_();
  void EndOfCatAnimation_() { onEndOfCatAnimation_(); }

  std::shared_ptr<LittlePirrinGame::LittleGameCatPresenter> littleGameCatPresenter_;
  std::shared_ptr<PetLevelProgressCountDownAnimator> animator_;
  std::shared_ptr<PetRoomSystem::IPetRoomModel> petRoomModel_;
  std::shared_ptr<GameFramework::Audio::GameSoundPlayer> gameSoundPlayer_;
  std::shared_ptr<PetSlotSystem::SelectPetControl> selectPetControl_;
  GameFramework::Timer::EventInvoker eventInvoker_;
  int currentDisplayLevel_ = 0;
  int prevLevel_ = 0;
  float delayDurationOfLevelTxt_ = 0.4f;
  float delayDurationOfLevelUp_ = 1.0f;
  std::function<void()> onEndOfCatAnimation_ = [] {};
};
ENGINE_DI_FACTORY_DECL(LevelUpCatAnimator)

// Shows a level's award counts one after another, then runs its end listener.
class LevelAwardAnimator {
 public:
  using Inject = Engine::DI::Deps<>;
  void SetLevelUpPanelView(std::shared_ptr<LittlePirrinGame::IPetLevelUpPanelView> view) {
    petLevelUpPanel_ = std::move(view);
  }
  // Pending texts cancelled, no delay, not started.
  void Initialize();
  // Each text 0.2 s after the one before.
  void ShowStarCount(int count);
  void ShowCoinCount(int count);
  // The end listener after the texts; the animator advances only from here on.
  void Start();
  void AddTime(float deltaTime);
  void RegisterOnPerformanceEndEvent(std::function<void()> action) {
    onPerformanceEndEvent_ = std::move(action);
  }

 private:
  void ShowStar_();
  void ShowCoin_();
  void End_() { onPerformanceEndEvent_(); }

  std::shared_ptr<LittlePirrinGame::IPetLevelUpPanelView> petLevelUpPanel_;
  GameFramework::Timer::EventInvoker eventInvoker_;
  float interval_ = 0.2f;
  float currentDelayDuration_ = 0;
  int starCount_ = 0;
  int coinCount_ = 0;
  bool isTimerStart_ = false;
  std::function<void()> onPerformanceEndEvent_ = [] {};
};
ENGINE_DI_FACTORY_DECL(LevelAwardAnimator)

// Counts the stars and coins of the level-ups the panel shows.
class LevelAwardHandler {
 public:
  using Inject =
      Engine::DI::Deps<LevelAwardAnimator, PetRoomSystem::IPetRoomModel, LevelUpCatAnimator,
                       Engine::DI::Tagged<LittlePirrinGame::GameCurrencyPresenter, GameUI::CoinTreasureTag>>;
  LevelAwardHandler(std::shared_ptr<LevelAwardAnimator> levelAwardAnimator,
                    std::shared_ptr<PetRoomSystem::IPetRoomModel> petRoomModel,
                    std::shared_ptr<LevelUpCatAnimator> levelUpCatAnimator,
                    std::shared_ptr<LittlePirrinGame::GameCurrencyPresenter> coinCurrencyPresenter);
  virtual ~LevelAwardHandler() = default;
  virtual void ResetStartCountAndCoinCount();
  virtual void Initialize();
  virtual void CancelInvoke();
  void SetLevelUpPanelView(std::shared_ptr<LittlePirrinGame::IPetLevelUpPanelView> view);
  // The last level-up's star (when it started below the maximum level) and coins, shown in turn.
  virtual void GainLevelAward();
  void AddTime(float deltaTime);
  void RegisterOnEndEvent(std::function<void()> action);
  int GetCoinAmount() const;
  int GetStarAmount() const;

 private:
  std::shared_ptr<LevelAwardAnimator> levelAwardAnimator_;
  // The stars and coins counted; each handler has its own.
  std::shared_ptr<GameUI::CountModel> startCounts_;
  std::shared_ptr<GameUI::CountModel> coinCounts_;
  std::shared_ptr<PetRoomSystem::IPetRoomModel> petRoomModel_;
  std::shared_ptr<LevelUpCatAnimator> levelUpCatAnimator_;
  std::shared_ptr<LittlePirrinGame::GameCurrencyPresenter> coinCurrencyPresenter_;
};
ENGINE_DI_FACTORY_DECL(LevelAwardHandler)

// The skip: every level-up of the game counted at once from the cat's state at entry, one coin grant.
class SkipPetLevelUpgradeHandler {
 public:
  using Inject =
      Engine::DI::Deps<PetRoomSystem::PetLevelUpCalculator, PetRoomSystem::IPetRoomModel,
                       LittlePirrinGame::IPetLevelUpPanelView, PetLevelProgressBarView,
                       PetRoomSystem::IncreaseTreasureHandler, LittlePirrinGame::FeedRoomFrontBlockPresenter,
                       GameFramework::Audio::GameSoundPlayer>;
  SkipPetLevelUpgradeHandler(
      std::shared_ptr<PetRoomSystem::PetLevelUpCalculator> petLevelUpCalculator,
      std::shared_ptr<PetRoomSystem::IPetRoomModel> petRoomModel,
      std::shared_ptr<LittlePirrinGame::IPetLevelUpPanelView> petLevelUpPanelView,
      std::shared_ptr<PetLevelProgressBarView> petLevelProgressBarView,
      std::shared_ptr<PetRoomSystem::IncreaseTreasureHandler> increaseTreasureHandler,
      std::shared_ptr<LittlePirrinGame::FeedRoomFrontBlockPresenter> feedRoomFrontBlockPresenter,
      std::shared_ptr<GameFramework::Audio::GameSoundPlayer> gameSoundPlayer);
  virtual ~SkipPetLevelUpgradeHandler() = default;
  virtual void SkipLevelAwardPerformance();

 private:
  std::shared_ptr<PetRoomSystem::PetLevelUpCalculator> petLevelUpCalculator_;
  std::shared_ptr<PetRoomSystem::IPetRoomModel> petRoomModel_;
  std::shared_ptr<LittlePirrinGame::IPetLevelUpPanelView> petLevelUpPanelView_;
  std::shared_ptr<PetLevelProgressBarView> petLevelProgressBarView_;
  std::shared_ptr<PetRoomSystem::IncreaseTreasureHandler> increaseTreasureHandler_;
  std::shared_ptr<LittlePirrinGame::FeedRoomFrontBlockPresenter> feedRoomFrontBlockPresenter_;
  std::shared_ptr<GameFramework::Audio::GameSoundPlayer> gameSoundPlayer_;
  int upgradePetRoomStarAmount_ = 0;
  int upgradeGainCoinAmount_ = 0;
};
ENGINE_DI_FACTORY_DECL(SkipPetLevelUpgradeHandler)

class PetLevelUpPanelPresenter {
 public:
  using Inject =
      Engine::DI::Deps<LittlePirrinGame::IPetLevelUpPanelView, PetLevelProgressCountDownAnimator,
                       GameUI::AddCurrencyHandler, PetSlotSystem::ISelectPetContent, LevelUpCatAnimator,
                       GameFramework::Audio::GameSoundPlayer, LevelAwardHandler, PetRoomSystem::PetInfoFinder,
                       TutorialSystem::TutorialProgressRecorder, PetRoomSystem::IPetRoomModel>;
  PetLevelUpPanelPresenter(std::shared_ptr<LittlePirrinGame::IPetLevelUpPanelView> petLevelUpPanelView,
                           std::shared_ptr<PetLevelProgressCountDownAnimator> progressAnimator,
                           std::shared_ptr<GameUI::AddCurrencyHandler> addCurrencyHandler,
                           std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent,
                           std::shared_ptr<LevelUpCatAnimator> levelUpCatAnimator,
                           std::shared_ptr<GameFramework::Audio::GameSoundPlayer> audioPlayer,
                           std::shared_ptr<LevelAwardHandler> levelAwardHandler,
                           std::shared_ptr<PetRoomSystem::PetInfoFinder> petInfoFinder,
                           std::shared_ptr<TutorialSystem::TutorialProgressRecorder> tutorialProgressRecorder,
                           std::shared_ptr<PetRoomSystem::IPetRoomModel> petRoomModel);
  // Virtual where other features' tests stand a fake in.
  virtual ~PetLevelUpPanelPresenter() = default;

  virtual void SetUp();
  // At feed-room entry: the selected cat's level and intimacy.
  virtual void SetFromLevel(int level);
  virtual void SetFromIntimacy(int getCurrentIntimacy);
  virtual void InitLevelUpPanel();
  virtual void Close();
  virtual void Initialize();
  virtual void SetTotalIncreasedIntimacy(int amount);
  virtual void SetScore(int score);
  virtual void Open();
  // The bar after 1 s (none for no gain); the skip button shown.
  virtual void Start();
  virtual void OnUpdate(float deltaTime);
  virtual void Stop();
  virtual void CancelInvoke();
  virtual void OpenExitBtn();
  virtual void SetPetLevelUpSkipButtonActive(bool active);
  virtual void ClosePetLevelUpSkipButton() { SetPetLevelUpSkipButtonActive(false); }
  virtual Engine::Subscription RegisterOnExitButtonClick(std::function<void()> action);
  virtual Engine::Subscription RegisterOnSkipProcessButtonClickEvent(std::function<void()> action);
  virtual void PlayClickExitButtonSound();
  virtual void CloseShinningRotate();
  // The tutorial's one listener at the end of the run.
  virtual Engine::Subscription RegisterOnProgressEnd(std::function<void()> action) {
    return onProgressEndEvent_.Register(std::move(action));
  }
  virtual void ClearProgressEndEvent() { onProgressEndEvent_.Register({}).Reset(); }

 private:
  void StartAnimator_();
  void OnIncreasedEvent_();
  void OnLevelUp_();
  void EndOfLevelUp_();
  void StartDelayResume_();
  void CheckAndNextProgress_();
  void OnProgressBarAnimatorEnd_();
  void EndOfRun_();

  std::shared_ptr<LittlePirrinGame::IPetLevelUpPanelView> petLevelUpPanelView_;
  std::shared_ptr<PetLevelProgressCountDownAnimator> progressAnimator_;
  std::shared_ptr<GameUI::AddCurrencyHandler> addCurrencyHandler_;
  std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent_;
  std::shared_ptr<LevelUpCatAnimator> levelUpCatAnimator_;
  std::shared_ptr<GameFramework::Audio::GameSoundPlayer> audioPlayer_;
  std::shared_ptr<LevelAwardHandler> levelAwardHandler_;
  std::shared_ptr<PetRoomSystem::PetInfoFinder> petInfoFinder_;
  std::shared_ptr<TutorialSystem::TutorialProgressRecorder> tutorialProgressRecorder_;
  std::shared_ptr<PetRoomSystem::IPetRoomModel> petRoomModel_;
  GameFramework::Timer::EventInvoker eventInvoker_;
  float maxDuration_ = 0.7f;
  float increaseInterval_ = 0.01f;
  int totalIncreasedIntimacyScore_ = 0;
  float delayResume_ = 0;
  // A bar filled by the run's last step ends the run once that level's award has been counted.
  bool isLevelingUp_ = false;
  bool isRunEndPending_ = false;
  Engine::SingleListener<> onProgressEndEvent_;
};
ENGINE_DI_FACTORY_DECL(PetLevelUpPanelPresenter)

}  // namespace GameLogic::RewardSystem

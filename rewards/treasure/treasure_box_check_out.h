#pragma once
// The after-game check-out: the intimacy bar that unlocks the boxes its gain reaches, the treasure-box panel
// with its free and paid boxes, the handler that leads from the boxes to the cat level-up panel, and the
// statement that opens it all.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "framework/timer/time_event.h"
#include "rewards/definitions/treasure_box_definitions.h"
#include "rewards/treasure/treasure_box_buying.h"
#include "shop/store_sprite_tags.h"

namespace GameFramework::Audio {
class GameSoundPlayer;
}
namespace GameUI {
class CountModel;
class SpriteWareHouse;
}  // namespace GameUI
namespace GameLogic::AdsSystem {
class AdditionNumberEffectHandler;
}
namespace GameLogic::PetRoomSystem {
class IncreasePetIntimacyHolder;
}
namespace GameLogic::LittlePirrinGame {
class GameCheckOutPresenter;
class GameCurrencyDisplayer;
class LittleGameCatPresenter;
}  // namespace GameLogic::LittlePirrinGame
namespace GameLogic::TutorialSystem {
class TutorialProgressRecorder;
}

namespace GameLogic::RewardSystem {

class ITreasureBoxPanelView;
class PetLevelUpPanelPresenter;
class StoreItemSpriteParser;
class TreasureBoxAwardDrawer;

// The intimacy bar under the boxes: it counts the gain up one box threshold at a time, unlocking each box
// it reaches, with pauses between.
class BoxProgressPresenter {
 public:
  using Inject =
      Engine::DI::Deps<GameFramework::Audio::GameSoundPlayer, AdsSystem::AdditionNumberEffectHandler>;
  BoxProgressPresenter(std::shared_ptr<GameFramework::Audio::GameSoundPlayer> audioPlayer,
                       std::shared_ptr<AdsSystem::AdditionNumberEffectHandler> additionNumberEffectHandler);
  virtual ~BoxProgressPresenter() = default;
  // The boxes' thresholds in box order.
  void SetMaxAmounts(std::vector<int> amounts) { maxAmount_ = std::move(amounts); }
  void SetIntimacyAmount(int gain) { gainIntimacyAmount_ = gain; }
  void Init();
  // Nothing to count: the skip closes and the bar ends without its end event.
  void Play();
  void CancelOpenTreasureBoxProcess();
  // Ends the bar at once.
  void OnProgressEndEvent();
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }
  void RegisterOnOpenBoxEvent(int index, std::function<void()> action);
  void RegisterOnStopOfProgress(std::function<void()> action) { onEndOfProcess_ = std::move(action); }
  void RegisterOnCloseSkipButtonEvent(std::function<void()> action) {
    onCloseSkipButtonEvent_ = std::move(action);
  }
  void RegisterOnNumberAddEvent(std::function<void(int)> action) { onNumberAddEvent_ = std::move(action); }

 private:
  void PlayFirstStep_();
  void PlayNextStep_();
  void PlayStep_(int from, int target);
  void OnArrived_();
  void End_();
  void CloseSkipAndEnd_();

  std::shared_ptr<GameFramework::Audio::GameSoundPlayer> audioPlayer_;
  std::shared_ptr<AdsSystem::AdditionNumberEffectHandler> additionNumberEffectHandler_;
  GameFramework::Timer::EventInvoker eventInvoker_;
  std::vector<std::function<void()>> onOpenBoxEvent_ = std::vector<std::function<void()>>(3, [] {});
  std::function<void()> onEndOfProcess_ = [] {};
  std::function<void()> onCloseSkipButtonEvent_ = [] {};
  std::function<void(int)> onNumberAddEvent_ = [](int) {};
  std::vector<int> maxAmount_ = std::vector<int>(3, 0);
  int currentOpenBoxStep_ = 0;
  int gainIntimacyAmount_ = 0;
  float progressDelayTime_ = 0.6f;
  float increaseIntimacyTime_ = 0.6f;
  float increaseIntimacyCoolDownTime_ = 0.02f;
};
ENGINE_DI_FACTORY_DECL(BoxProgressPresenter)

class TreasureBoxPanelPresenter {
 public:
  using Inject =
      Engine::DI::Deps<BoxProgressPresenter, ITreasureBoxPanelView, LittlePirrinGame::LittleGameCatPresenter,
                       StoreItemSpriteParser, TreasureBoxBuyer, TreasureBoxSelectContent,
                       Engine::DI::Tagged<GameUI::SpriteWareHouse, IAPSystem::StorePaymentSpriteWareHouse>>;
  TreasureBoxPanelPresenter(std::shared_ptr<BoxProgressPresenter> boxProgressPresenter,
                            std::shared_ptr<ITreasureBoxPanelView> treasureBoxPanelView,
                            std::shared_ptr<LittlePirrinGame::LittleGameCatPresenter> littleGameCatPresenter,
                            std::shared_ptr<StoreItemSpriteParser> storeItemSpriteParser,
                            std::shared_ptr<TreasureBoxBuyer> treasureBoxBuyer,
                            std::shared_ptr<TreasureBoxSelectContent> treasureBoxSelectContent,
                            std::shared_ptr<GameUI::SpriteWareHouse> storePaymentSpriteWareHouse);
  // Virtual where other features' tests stand a fake in.
  virtual ~TreasureBoxPanelPresenter() = default;

  virtual void SetUp();
  virtual void Initialize();
  virtual void SetTreasureBoxDefinition(TreasureBoxes boxes);
  virtual void SetTreasures(const TreasureAwards& awards);
  virtual void SetFreeButtonCounts(int count);
  virtual void SetOpenFreeButtonAmount(int count);
  virtual void SetGainIntimacyAmount(int gain);
  virtual void SetIntimacyViewData(int intimacy);
  // The boxes whose threshold the gain reaches.
  virtual int GetOpenAwardAmount(int gain) const;
  virtual void OpenTreasureBoxPanel();
  virtual void OnEndOfProgress();
  virtual void OnProgressEndEvent();
  virtual void OnOpenAllFreeButtons();
  // Free when the gain reaches the box's threshold, else its purchase.
  virtual void TryOpenBox(int index);
  virtual void OpenFreeBtnFromFront(int count);
  virtual void UnlockTreasureBox(int index);
  virtual void CancelOpenTreasureBoxProcess();
  virtual void OpenSkipButton();
  virtual void CloseSkipButton();
  virtual void PlayOnClickNextButtonSound();
  virtual void ActiveEffects(bool active);
  virtual void Close();
  virtual float GetDelayOpenBoxTime() const;
  virtual void OnUpdate(float deltaTime);
  virtual void RegisterOnStopOfProgress(std::function<void()> action);
  virtual Engine::Subscription RegisterOnClickSkipButtonEvent(std::function<void()> action);
  // Runs when the last free box has been opened.
  virtual void RegisterOnEmptyEvent(std::function<void()> action);
  virtual void RegisterBoxButtonClick(std::function<void()> action);
  virtual void RegisterClickNextBtn(std::function<void()> action);
  int GetFreeBoxCount() const;

 private:
  void OpenSectionOneButton_();
  void StartProgress_();
  void OpenByFree_(int index);
  void OnClickPaymentButton_(int index);
  void OpenBoxAward_(int index);

  std::shared_ptr<BoxProgressPresenter> boxProgressPresenter_;
  std::shared_ptr<ITreasureBoxPanelView> treasureBoxPanelView_;
  std::shared_ptr<LittlePirrinGame::LittleGameCatPresenter> littleGameCatPresenter_;
  std::shared_ptr<StoreItemSpriteParser> storeItemSpriteParser_;
  std::shared_ptr<TreasureBoxBuyer> treasureBoxBuyer_;
  std::shared_ptr<TreasureBoxSelectContent> treasureBoxSelectContent_;
  std::shared_ptr<GameUI::SpriteWareHouse> storePaymentSpriteWareHouse_;
  std::shared_ptr<GameUI::CountModel> freeBoxCountModel_;
  GameFramework::Timer::EventInvoker eventInvoker_;
  std::vector<int> maxAmounts_ = std::vector<int>(3, 0);
  int freeButtonsAmount_ = 0;
  int gainIntimacyScore_ = 0;
  TreasureBoxes treasureBoxDefine_;
  Engine::Subscription emptySubscription_;
  Engine::Subscription nextSubscription_;
};
ENGINE_DI_FACTORY_DECL(TreasureBoxPanelPresenter)

// Leads the check-out: the check-out frame, the boxes, the buyer and the cat level-up panel behind Next.
class OpenAwardBoxHandler {
 public:
  using Inject =
      Engine::DI::Deps<LittlePirrinGame::GameCheckOutPresenter, PetRoomSystem::IncreasePetIntimacyHolder,
                       TreasureBoxBuyer, PetLevelUpPanelPresenter, LittlePirrinGame::LittleGameCatPresenter,
                       TreasureBoxPanelPresenter, TutorialSystem::TutorialProgressRecorder,
                       LittlePirrinGame::GameCurrencyDisplayer>;
  OpenAwardBoxHandler(std::shared_ptr<LittlePirrinGame::GameCheckOutPresenter> gameCheckOutPresenter,
                      std::shared_ptr<PetRoomSystem::IncreasePetIntimacyHolder> increasePetIntimacyHolder,
                      std::shared_ptr<TreasureBoxBuyer> treasureBoxBuyer,
                      std::shared_ptr<PetLevelUpPanelPresenter> petLevelProgressBarPresenter,
                      std::shared_ptr<LittlePirrinGame::LittleGameCatPresenter> littleGameCatPresenter,
                      std::shared_ptr<TreasureBoxPanelPresenter> treasureBoxPanelPresenter,
                      std::shared_ptr<TutorialSystem::TutorialProgressRecorder> tutorialProgressRecorder,
                      std::shared_ptr<LittlePirrinGame::GameCurrencyDisplayer> gameCurrencyDisplayer);
  // Virtual where other features' tests stand a fake in.
  virtual ~OpenAwardBoxHandler() = default;

  virtual void SetUp();
  virtual void Initialize();
  // Exactly the panel's three boxes; another count is an ArgumentException.
  virtual void SetTreasureBox(TreasureBoxes boxes);
  virtual void SetTreasures(TreasureAwards awards);
  virtual void OpenTreasureBoxPanel();
  virtual void OnClickTreasurePanelNextButtonEvent();
  virtual void OpenSkipButton();
  virtual void CloseSkipButton();
  virtual void CancelOpenTreasureBoxProcess();
  virtual void CancelShowBuyingBox();
  virtual float GetDelayOpenBoxTime() const;
  virtual int GetOpenAwardAmount(int gain) const;
  virtual void SetActive(bool active);
  virtual void CloseCheckOut();
  virtual void PlayClickExitButtonSound();
  virtual Engine::Subscription RegisterOnExitButtonClick(std::function<void()> action);
  virtual void RegisterBoxButtonClick(std::function<void()> action);
  virtual void ActiveEffects(bool active);
  // The tutorial's one listener at the end of the bar.
  virtual Engine::Subscription RegisterOnEndOfProgress(std::function<void()> action) {
    return onAddIntimacyPerformanceEnd_.Register(std::move(action));
  }
  virtual void ClearOnEndEvent() { onAddIntimacyPerformanceEnd_.Register({}).Reset(); }
  virtual void OnUpdate(float deltaTime);

 private:
  void OnEndOfProgress_();

  std::shared_ptr<LittlePirrinGame::GameCheckOutPresenter> gameCheckOutPresenter_;
  std::shared_ptr<PetRoomSystem::IncreasePetIntimacyHolder> increasePetIntimacyHolder_;
  std::shared_ptr<TreasureBoxBuyer> treasureBoxBuyer_;
  std::shared_ptr<PetLevelUpPanelPresenter> petLevelProgressBarPresenter_;
  std::shared_ptr<LittlePirrinGame::LittleGameCatPresenter> littleGameCatPresenter_;
  std::shared_ptr<TreasureBoxPanelPresenter> treasureBoxPanelPresenter_;
  std::shared_ptr<TutorialSystem::TutorialProgressRecorder> tutorialProgressRecorder_;
  std::shared_ptr<LittlePirrinGame::GameCurrencyDisplayer> gameCurrencyDisplayer_;
  int gainIntimacyScore_ = 0;
  Engine::SingleListener<> onAddIntimacyPerformanceEnd_;
};
ENGINE_DI_FACTORY_DECL(OpenAwardBoxHandler)

// The check-out's entry and timer.
class StatementPresenter {
 public:
  using Inject = Engine::DI::Deps<OpenAwardBoxHandler, TreasureBoxAwardDrawer>;
  StatementPresenter(std::shared_ptr<OpenAwardBoxHandler> openAwardBoxHandler,
                     std::shared_ptr<TreasureBoxAwardDrawer> treasureBoxAwardDrawer);
  // Virtual where other features' tests stand a fake in.
  virtual ~StatementPresenter() = default;
  virtual void SetUp();
  virtual void Init() { eventInvoker_.CancelAllInvoke(); }
  // The skip button, then after the panel's delay the cat's boxes with their drawn awards and the bar.
  virtual void OpenAndPlayLuckDraw();
  virtual void CancelTimer();
  virtual void CloseSkipButton();
  virtual void SetActive(bool active);
  virtual void OnUpdate(float deltaTime);

 private:
  void Open_();
  void OpenBoxAward_();

  std::shared_ptr<OpenAwardBoxHandler> openAwardBoxHandler_;
  std::shared_ptr<TreasureBoxAwardDrawer> treasureBoxAwardDrawer_;
  GameFramework::Timer::EventInvoker eventInvoker_;
};
ENGINE_DI_FACTORY_DECL(StatementPresenter)

}  // namespace GameLogic::RewardSystem

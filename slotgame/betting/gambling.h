#pragma once
// The slot game's control panel: the start button, auto play with its cancel button, the facade that
// runs every button's flow, and the switch that disables or enables all the game's controls at once.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "framework/timer/action.h"

namespace GameFramework::Timer {
class EventInvoker;
}
namespace GameLogic::IAPSystem {
class ItemsStatusHandler;
}

namespace GameLogic::LittlePirrinGame {

class AutoPlayHandler;
class AutoPlayModel;
class BetAmountHandler;
class BetButtonsPresenter;
class BlockadeStartPresenter;
class CreditNotEnoughPresenter;
class DrawAwardHandler;
class IncreaseAllPresenter;
class LeaveLittlePirrinGameButtonPresenter;
class LittlePirrinGameBuyCreditButtonPresenter;
class ResetAllPresenter;

class IGamblingStartView {
 public:
  virtual ~IGamblingStartView() = default;
  virtual Engine::Subscription RegisterOnClickGamblingStartButtonEvent(std::function<void()> action) = 0;
  virtual void DisableButton() = 0;
  virtual void EnableButton() = 0;
  virtual void Hide() = 0;
  virtual void Show() = 0;
  virtual void ClearButtonsAction() = 0;
  virtual void PlayInputButtonSound() = 0;
};

// The auto-play group: the auto-play button, the cancel button and the image shown while auto play runs.
class IAutoPlayView {
 public:
  virtual ~IAutoPlayView() = default;
  // Running: image and cancel button shown, auto-play button hidden.
  virtual void SetStartAutoPlayButtons() = 0;
  // Off: auto-play button shown, the other two hidden.
  virtual void InitializeAutoPlayButton() = 0;
  virtual Engine::Subscription RegisterOnClickCancelButton(std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterOnClickAutoPlayButtonEvent(std::function<void()> action) = 0;
  // All three hidden.
  virtual void CloseAllButtons() = 0;
  virtual void ClearButtonsAction() = 0;
  virtual void PlayOnClickButtonSound() = 0;
  virtual void PlayStopAutoPlayButtonClickSound() = 0;
};

class GamblingStartPresenter {
 public:
  using Inject = Engine::DI::Deps<IGamblingStartView>;
  explicit GamblingStartPresenter(std::shared_ptr<IGamblingStartView> view)
      : gamblingStartView_(std::move(view)) {}
  void Show() { gamblingStartView_->Show(); }
  void Hide() { gamblingStartView_->Hide(); }
  void EnableButton() { gamblingStartView_->EnableButton(); }
  void DisableButton() { gamblingStartView_->DisableButton(); }
  Engine::Subscription RegisterOnClickGamblingStartButtonEvent(std::function<void()> action) {
    return gamblingStartView_->RegisterOnClickGamblingStartButtonEvent(std::move(action));
  }
  void ClearButtonsAction() { gamblingStartView_->ClearButtonsAction(); }
  void PlayInputButtonSound() { gamblingStartView_->PlayInputButtonSound(); }

 private:
  std::shared_ptr<IGamblingStartView> gamblingStartView_;
};
ENGINE_DI_FACTORY_DECL(GamblingStartPresenter)

class AutoPlayPresenter {
 public:
  // Between entering the bet state and the next draw of auto play.
  static constexpr float kContinueDelaySeconds = 0.1f;

  using Inject = Engine::DI::Deps<IAutoPlayView, AutoPlayModel, GameFramework::Timer::EventInvoker>;
  AutoPlayPresenter(std::shared_ptr<IAutoPlayView> view, std::shared_ptr<AutoPlayModel> model,
                    std::shared_ptr<GameFramework::Timer::EventInvoker> startDrawAwardInvoker);

  Engine::Subscription RegisterOnClickAutoPlayButtonEvent(std::function<void()> action);
  Engine::Subscription RegisterOnClickCancelButtonEvent(std::function<void()> action);
  Engine::Subscription RegisterNeedStartDrawWheelAwardEvent(std::function<void()> action) {
    return startDrawWheelAwardEvent_.Register(std::move(action));
  }
  Engine::Subscription RegisterCreditNoEnoughEvent(std::function<void()> action) {
    return creditNoEnoughEvent_.Register(std::move(action));
  }
  Engine::Subscription RegisterOnBetNumberEmptyEvent(std::function<void()> action);
  Engine::Subscription RegisterOnOwnedCreditSmallerThenBetCreditEvent(std::function<void()> action);
  void InvokeBetNumberEmptyEvent() const;
  void InvokeOwnedCreditSmallerThenBetCredit() const;
  void CloseAllButtons() { autoPlayView_->CloseAllButtons(); }
  void InitializeAutoPlayButton() { autoPlayView_->InitializeAutoPlayButton(); }
  // Auto play on, the running look, and its sound.
  void PreparePlayActivation();
  // A draw, unless one is running or scheduled.
  void StartDrawWheelAwardWithCheck();
  bool IsAutoPlayActive() const;
  // The next draw in 0.1 s; a draw counts as running from now.
  void ContinueAutoPlay();
  // Auto play off and the off look; a draw already scheduled still starts.
  void StopAutoPlay();
  void ShowCreditNoEnoughAndClearBets() { creditNoEnoughEvent_(); }
  void PlayStopAutoPlayButtonClickSound() { autoPlayView_->PlayStopAutoPlayButtonClickSound(); }
  void SetGameIsRunningFlag(bool running);
  void ClearButtonsAction() { autoPlayView_->ClearButtonsAction(); }
  void OnUpdate(float dt);

 private:
  void StartDrawWheelAward_() { startDrawWheelAwardEvent_(); }

  std::shared_ptr<IAutoPlayView> autoPlayView_;
  std::shared_ptr<AutoPlayModel> autoPlayModel_;
  std::shared_ptr<GameFramework::Timer::EventInvoker> startDrawAwardInvoker_;
  Engine::SingleListener<> startDrawWheelAwardEvent_;
  Engine::SingleListener<> creditNoEnoughEvent_;
  GameFramework::Timer::Action startDrawWheelAward_;
};
ENGINE_DI_FACTORY_DECL(AutoPlayPresenter)

class GamblingFacade {
 public:
  virtual ~GamblingFacade() = default;
  using Inject = Engine::DI::Deps<GamblingStartPresenter, IncreaseAllPresenter, DrawAwardHandler,
                                  AutoPlayPresenter, ResetAllPresenter, BlockadeStartPresenter,
                                  BetAmountHandler, CreditNotEnoughPresenter, AutoPlayHandler>;
  GamblingFacade(std::shared_ptr<GamblingStartPresenter> gamblingStartPresenter,
                 std::shared_ptr<IncreaseAllPresenter> increaseAllPresenter,
                 std::shared_ptr<DrawAwardHandler> drawAwardHandler,
                 std::shared_ptr<AutoPlayPresenter> autoPlayPresenter,
                 std::shared_ptr<ResetAllPresenter> resetAllPresenter,
                 std::shared_ptr<BlockadeStartPresenter> blockadeStartPresenter,
                 std::shared_ptr<BetAmountHandler> betAmountHandler,
                 std::shared_ptr<CreditNotEnoughPresenter> creditNotEnoughPresenter,
                 std::shared_ptr<AutoPlayHandler> autoPlayHandler);

  // Clears the panel's click handlers; the gambling set-up registers its own.
  void SetUp();
  // Auto play off and the start button shown.
  void InitializeGamblingButtons();
  virtual void StartDrawWheelAward();
  // The notice, the bets cleared, the blocked start button, the auto-play group closed and auto play off.
  void CreditNoEnoughEvent();
  void PrepareForStartAutoPlay();
  void CheckNeedContinueAutoPlay();
  void ResetAllBets();
  void IncreaseAllInOneTime();
  void IncreaseOneBet(int betIndex);
  void IncreaseAllByAllCredit();
  void PlayStopAutoPlayButtonClickSound();

 private:
  // After a bet was asked for, accepted or not.
  void ShowStartButtons_();

  std::shared_ptr<GamblingStartPresenter> gamblingStartPresenter_;
  std::shared_ptr<IncreaseAllPresenter> increaseAllPresenter_;
  std::shared_ptr<DrawAwardHandler> drawAwardHandler_;
  std::shared_ptr<AutoPlayPresenter> autoPlayPresenter_;
  std::shared_ptr<ResetAllPresenter> resetAllPresenter_;
  std::shared_ptr<BlockadeStartPresenter> blockadeStartPresenter_;
  std::shared_ptr<BetAmountHandler> betAmountHandler_;
  std::shared_ptr<CreditNotEnoughPresenter> creditNotEnoughPresenter_;
  std::shared_ptr<AutoPlayHandler> autoPlayHandler_;
};
ENGINE_DI_FACTORY_DECL(GamblingFacade)

class LittlePirrinGameButtonStatusHandler {
 public:
  using Inject =
      Engine::DI::Deps<GamblingStartPresenter, ResetAllPresenter, BlockadeStartPresenter,
                       IncreaseAllPresenter, BetButtonsPresenter, IAPSystem::ItemsStatusHandler,
                       LittlePirrinGameBuyCreditButtonPresenter, LeaveLittlePirrinGameButtonPresenter>;
  LittlePirrinGameButtonStatusHandler(
      std::shared_ptr<GamblingStartPresenter> gamblingStartPresenter,
      std::shared_ptr<ResetAllPresenter> resetAllPresenter,
      std::shared_ptr<BlockadeStartPresenter> blockadeStartPresenter,
      std::shared_ptr<IncreaseAllPresenter> increaseAllPresenter,
      std::shared_ptr<BetButtonsPresenter> betButtonsPresenter,
      std::shared_ptr<IAPSystem::ItemsStatusHandler> itemStatusHandler,
      std::shared_ptr<LittlePirrinGameBuyCreditButtonPresenter> buyCreditButtonPresenter,
      std::shared_ptr<LeaveLittlePirrinGameButtonPresenter> leaveButtonPresenter);

  // Every control but the auto-play buttons ignores presses; nothing shown changes.
  void DisableAllButtons();
  void EnableAllButtons();

 private:
  std::shared_ptr<GamblingStartPresenter> gamblingStartPresenter_;
  std::shared_ptr<ResetAllPresenter> resetAllPresenter_;
  std::shared_ptr<BlockadeStartPresenter> blockadeStartPresenter_;
  std::shared_ptr<IncreaseAllPresenter> increaseAllPresenter_;
  std::shared_ptr<BetButtonsPresenter> betButtonsPresenter_;
  std::shared_ptr<IAPSystem::ItemsStatusHandler> itemStatusHandler_;
  std::shared_ptr<LittlePirrinGameBuyCreditButtonPresenter> littlePirrinGameBuyCreditButtonPresenter_;
  std::shared_ptr<LeaveLittlePirrinGameButtonPresenter> leaveLittlePirrinGameButtonPresenter_;
};
ENGINE_DI_FACTORY_DECL(LittlePirrinGameButtonStatusHandler)

}  // namespace GameLogic::LittlePirrinGame

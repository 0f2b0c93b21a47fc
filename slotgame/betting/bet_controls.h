/*
 * Separates what the bet controls do from how they look: presenters take requests and pass them to
 * view interfaces, and clicks come back through registered actions. BetButtonsPresenter does more
 * than forward, merging its buttons into one event that carries the slot, so its SetUp must run
 * before clicks arrive. The increase-all controls have an interface here but no presenter. Time
 * reaches the held buttons and the coin notice only when OnUpdate is called from outside.
 */
#pragma once
// The bet controls: the nine bet buttons, increase-all, reset-all, the blocked start button and the two
// notices (too few coins, a bet is needed), each a presenter over its view.
#include <functional>
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameLogic::LittlePirrinGame {

// The presenter relies on valid indexes running from 0 to GetButtonAmount() - 1 without gaps,
// since it registers on each of them in a loop.
class IBetButtonsView {
 public:
  virtual ~IBetButtonsView() = default;
  virtual void SetUp() = 0;
  virtual int GetButtonAmount() const = 0;
  // An index outside the buttons raises ArgumentOutOfRangeException.
  virtual Engine::Subscription RegisterOnButtonClickEvent(int buttonIndex, std::function<void()> action) = 0;
  virtual void DisableAll() = 0;
  virtual void EnableAll() = 0;
  virtual void PlayOnButtonClickSound() = 0;
  // Ticks the held buttons.
  virtual void OnUpdate(float deltaTime) = 0;
};

class ICreditNotEnoughView {
 public:
  virtual ~ICreditNotEnoughView() = default;
  // Shown for the notice's animation, then hidden.
  virtual void ShowCreditNotEnough() = 0;
  // Has to be called while the notice is up, because its animation advances by this time.
  virtual void OnUpdate(float deltaTime) = 0;
};

class IResetAllView {
 public:
  virtual ~IResetAllView() = default;
  virtual Engine::Subscription RegisterOnButtonClickEvent(std::function<void()> action) = 0;
  virtual void DisableButton() = 0;
  virtual void EnableButton() = 0;
  // Removes the registered click action, whereas DisableButton leaves it registered.
  virtual void ClearButtonsAction() = 0;
  virtual void PlayClickButtonSound() = 0;
};

// The increase-all-by-one and bet-all-credits buttons.
class IIncreaseAllView {
 public:
  virtual ~IIncreaseAllView() = default;
  // Both buttons.
  virtual void DisableButton() = 0;
  virtual void ClearButtonsAction() = 0;
  virtual void EnableButton() = 0;
  // The button can be held, so the action may run several times for one touch.
  virtual Engine::Subscription RegisterIncreaseAllButtonClickEvent(std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterOnClickIncreaseAllByAllCreditButtonEvent(
      std::function<void()> action) = 0;
  virtual void PlayClickButtonSound() = 0;
  // Ticks the held increase-all button.
  virtual void OnUpdate(float deltaTime) = 0;
};

class IPleaseBetTipView {
 public:
  virtual ~IPleaseBetTipView() = default;
  // Plays the tip and closes it when it ends; nothing while it is shown.
  virtual void PlayAndClosedWhenEnd() = 0;
};

// Shown in place of the start button while nothing is staked.
class IBlockadeStartView {
 public:
  // Virtual so that a view deleted through the interface runs its own destructor.
  virtual ~IBlockadeStartView() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void DisableButton() = 0;
  virtual void EnableButton() = 0;
  virtual Engine::Subscription RegisterBlockadeStartButtonClick(std::function<void()> action) = 0;
};

// Turns the separate buttons into one event with the slot as argument, so a listener registers
// once instead of once per button.
class BetButtonsPresenter {
 public:
  using Inject = Engine::DI::Deps<IBetButtonsView>;
  explicit BetButtonsPresenter(std::shared_ptr<IBetButtonsView> view) : betButtonsView_(std::move(view)) {}

  // Each button raises the click event with its slot and then sounds.
  void SetUp();
  // The action receives the slot index, for example 3 for the fourth button. It runs before the
  // click sound is played.
  Engine::Subscription RegisterOnClickBetButtonsEvent(std::function<void(int)> action) {
    return betButtonClickEvent_.Register(std::move(action));
  }
  void DisableAll() { betButtonsView_->DisableAll(); }
  void EnableAll() { betButtonsView_->EnableAll(); }
  void OnUpdate(float deltaTime) { betButtonsView_->OnUpdate(deltaTime); }

 private:
  std::shared_ptr<IBetButtonsView> betButtonsView_;
  Engine::SingleListener<int> betButtonClickEvent_;
  // Kept as members because the actions behind them capture this presenter; SetUp fills the list
  // in slot order.
  std::vector<Engine::Subscription> buttonSubscriptions_;
};
ENGINE_DI_FACTORY_DECL(BetButtonsPresenter)

class ResetAllPresenter {
 public:
  using Inject = Engine::DI::Deps<IResetAllView>;
  explicit ResetAllPresenter(std::shared_ptr<IResetAllView> view) : resetAllView_(std::move(view)) {}
  Engine::Subscription RegisterResetAllOnButtonClickEvent(std::function<void()> action) {
    return resetAllView_->RegisterOnButtonClickEvent(std::move(action));
  }
  // Not tied to the click as it is for the bet buttons: whoever handles the reset has to call this
  // to make it sound.
  void PlayClickResetButtonSound() { resetAllView_->PlayClickButtonSound(); }
  void DisableButton() { resetAllView_->DisableButton(); }
  void EnableButton() { resetAllView_->EnableButton(); }
  void ClearButtonsAction() { resetAllView_->ClearButtonsAction(); }

 private:
  std::shared_ptr<IResetAllView> resetAllView_;
};
ENGINE_DI_FACTORY_DECL(ResetAllPresenter)

class BlockadeStartPresenter {
 public:
  // Needed because Hide can be overridden: a derived presenter may be destroyed through a pointer
  // to this class.
  virtual ~BlockadeStartPresenter() = default;
  using Inject = Engine::DI::Deps<IBlockadeStartView>;
  explicit BlockadeStartPresenter(std::shared_ptr<IBlockadeStartView> view)
      : blockadeStartView_(std::move(view)) {}
  void Show() { blockadeStartView_->Show(); }
  // The only forwarding method a derived class can replace; Show and the button methods always go
  // straight to the view.
  virtual void Hide() { blockadeStartView_->Hide(); }
  void DisableButton() { blockadeStartView_->DisableButton(); }
  void EnableButton() { blockadeStartView_->EnableButton(); }
  Engine::Subscription RegisterOnClickBlockadeStartEvent(std::function<void()> action) {
    return blockadeStartView_->RegisterBlockadeStartButtonClick(std::move(action));
  }

 private:
  std::shared_ptr<IBlockadeStartView> blockadeStartView_;
};
ENGINE_DI_FACTORY_DECL(BlockadeStartPresenter)

class CreditNotEnoughPresenter {
 public:
  using Inject = Engine::DI::Deps<ICreditNotEnoughView>;
  explicit CreditNotEnoughPresenter(std::shared_ptr<ICreditNotEnoughView> view)
      : creditNotEnoughView_(std::move(view)) {}
  // Starts the notice and returns at once; it ends by itself, given OnUpdate calls, so there is no
  // Hide to pair with it.
  void Show() { creditNotEnoughView_->ShowCreditNotEnough(); }
  void OnUpdate(float deltaTime) { creditNotEnoughView_->OnUpdate(deltaTime); }

 private:
  std::shared_ptr<ICreditNotEnoughView> creditNotEnoughView_;
};
ENGINE_DI_FACTORY_DECL(CreditNotEnoughPresenter)

class PleaseBetTipPresenter {
 public:
  using Inject = Engine::DI::Deps<IPleaseBetTipView>;
  explicit PleaseBetTipPresenter(std::shared_ptr<IPleaseBetTipView> view)
      : pleaseBetTipView_(std::move(view)) {}
  // Callers need not check whether the tip is already up, as the view ignores a request during
  // that time. No tick is passed on here, because the interface has none.
  void Show() { pleaseBetTipView_->PlayAndClosedWhenEnd(); }

 private:
  std::shared_ptr<IPleaseBetTipView> pleaseBetTipView_;
};
ENGINE_DI_FACTORY_DECL(PleaseBetTipPresenter)

}  // namespace GameLogic::LittlePirrinGame

/*
 * Declares the handler that changes the bet counts and the presenter that relays the increase-all
 * buttons to their view. Neither type refers to the other, so whoever registers a click action
 * decides what a click does.
 */
#pragma once
// Bet counts changed under the credit and per-slot limits.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "slotgame/betting/bet_controls.h"

namespace GameLogic::LittlePirrinGame {

class BetNumberPresenter;
class BetRatioPresenter;
class BetSetting;
class CurrentBetPresenter;
class LittlePirrinGameCreditPresenter;

// Keeps no counts of its own: bets, ratio and credits are read from the injected presenters on
// each call, so nothing here needs refreshing when they change.
class BetAmountHandler {
 public:
  using Inject = Engine::DI::Deps<BetNumberPresenter, BetRatioPresenter, CurrentBetPresenter,
                                  LittlePirrinGameCreditPresenter, BetSetting>;
  BetAmountHandler(std::shared_ptr<BetNumberPresenter> bets, std::shared_ptr<BetRatioPresenter> ratio,
                   std::shared_ptr<CurrentBetPresenter> currentBet,
                   std::shared_ptr<LittlePirrinGameCreditPresenter> credit,
                   std::shared_ptr<BetSetting> setting)
      : betNumberPresenter_(std::move(bets)),
        betRatioPresenter_(std::move(ratio)),
        currentBetPresenter_(std::move(currentBet)),
        creditPresenter_(std::move(credit)),
        betSetting_(std::move(setting)) {}
  virtual ~BetAmountHandler() = default;

  // The outcome of the attempt is not reported: a full slot is left silently as it is, while short
  // credit fires the event.
  void IncreaseOneBet(int indexOfBet);
  // Raises the slots in index order, so the low ones are served first when the credit runs out
  // midway.
  virtual void IncreaseAllBetsByOne();
  // Replaces the present bets instead of adding to them.
  void IncreaseBetsByAllCredit();
  // Zeroes the current bet along with the counts, since DrawAwardHandler tests the counts but
  // takes its stake from the current bet.
  void ResetAllBets();

 private:
  // The credits staked by the present counts: ratio 10 with 7 bets in total gives 70.
  int CurrentBet_() const;
  bool CannotBet_() const;
  // One raise of the slot; true when it changed the count or fired the credit-not-enough event.
  bool TryIncreaseOneBet_(int indexOfBet);

  // Both the slot loops and the pass estimate in IncreaseBetsByAllCredit depend on this, so it
  // must match the number of slots.
  static constexpr int betsButtonsAmount_ = 9;
  std::shared_ptr<BetNumberPresenter> betNumberPresenter_;
  std::shared_ptr<BetRatioPresenter> betRatioPresenter_;
  std::shared_ptr<CurrentBetPresenter> currentBetPresenter_;
  std::shared_ptr<LittlePirrinGameCreditPresenter> creditPresenter_;
  std::shared_ptr<BetSetting> betSetting_;
};
ENGINE_DI_FACTORY_DECL(BetAmountHandler)

// The two increase-all buttons.
class IncreaseAllPresenter {
 public:
  virtual ~IncreaseAllPresenter() = default;
  using Inject = Engine::DI::Deps<IIncreaseAllView>;
  explicit IncreaseAllPresenter(std::shared_ptr<IIncreaseAllView> view) : view_(std::move(view)) {}
  // The view's subscription is passed straight on and not kept here, so holding it is up to the
  // caller.
  Engine::Subscription RegisterOnClickIncreaseAllInOneTimeButtonEvent(std::function<void()> action) {
    return view_->RegisterIncreaseAllButtonClickEvent(std::move(action));
  }
  Engine::Subscription RegisterOnClickIncreaseAllByAllCreditButtonEvent(std::function<void()> action) {
    return view_->RegisterOnClickIncreaseAllByAllCreditButtonEvent(std::move(action));
  }
  virtual void PlayClickIncreaseAllButtonSound() { view_->PlayClickButtonSound(); }
  void EnableButton() { view_->EnableButton(); }
  void DisableButton() { view_->DisableButton(); }
  void ClearButtonsAction() { view_->ClearButtonsAction(); }
  void OnUpdate(float deltaTime) { view_->OnUpdate(deltaTime); }

 private:
  std::shared_ptr<IIncreaseAllView> view_;
};
ENGINE_DI_FACTORY_DECL(IncreaseAllPresenter)

}  // namespace GameLogic::LittlePirrinGame

/*
 * Raises and clears bet counts, checking credit before the slot maximum. Every raise goes through
 * TryIncreaseOneBet_, which also republishes the current bet, so counts and amount move together.
 */
#include "slotgame/award/bet_amounts.h"

#include <cmath>
#include <string>

#include "engine/container/factory.h"
#include "engine/container/kernel.h"
#include "framework/logging/game_logger.h"
#include "slotgame/betting/bet_models.h"
#include "slotgame/betting/bet_presenters.h"
#include "slotgame/credit/little_pirrin_game_credit.h"

namespace GameLogic::LittlePirrinGame {

int BetAmountHandler::CurrentBet_() const {
  return betRatioPresenter_->GetBetRatio() * betNumberPresenter_->GetTotalBetCount();
}

bool BetAmountHandler::CannotBet_() const {
  // Asks whether one more bet fits. With 100 credits and ratio 10, nine bets leave 10, which still
  // allows a tenth; ten bets leave 0 and are refused.
  return creditPresenter_->GetCurrentCredits() - CurrentBet_() < betRatioPresenter_->GetBetRatio();
}

bool BetAmountHandler::TryIncreaseOneBet_(int indexOfBet) {
  if (CannotBet_()) {
    betNumberPresenter_->InvokeBetCreditNotEnoughEvent();
    return true;
  }
  if (betNumberPresenter_->GetBetByIndex(indexOfBet) >= betSetting_->MaxOfBets) return false;
  betNumberPresenter_->IncreaseBet(indexOfBet);
  currentBetPresenter_->SetCurrentBets(CurrentBet_());
  return true;
}

void BetAmountHandler::IncreaseOneBet(int indexOfBet) { TryIncreaseOneBet_(indexOfBet); }

void BetAmountHandler::IncreaseAllBetsByOne() {
  if (CannotBet_()) {
    betNumberPresenter_->InvokeBetCreditNotEnoughEvent();
    return;
  }
  for (int i = 0; i < betsButtonsAmount_; ++i) IncreaseOneBet(i);
}

void BetAmountHandler::IncreaseBetsByAllCredit() {
  const int ratio = betRatioPresenter_->GetBetRatio();
  // Tested before the reset, so a refused call keeps the present bets, and a ratio of 0 never
  // reaches the division below.
  if (ratio < 1) {
    ::Logging::GameLogger::Log(::Logging::LogLevelEnum::Error, "Bet all credits ignored: bet ratio " +
                                                                   std::to_string(ratio) + " is below 1.");
    return;
  }
  ResetAllBets();
  const double remain = static_cast<double>(creditPresenter_->GetCurrentCredits()) - CurrentBet_();
  // Rounded up so that a remainder is still staked: 1000 credits at ratio 10 give 1000 / 90, so 12
  // passes. Eleven use 990 and the twelfth puts the last 10 on slot 0, if the slot maximum allows
  // it.
  const double times = std::ceil(remain / (static_cast<double>(ratio) * betsButtonsAmount_));
  // A pass that neither raised a count nor fired an event leaves everything as it was, and so would
  // every later one: stop there instead of running millions of passes at large credits.
  for (double pass = 0; pass < times; ++pass) {
    bool anything = false;
    // The call stands left of the || on purpose: the other way round, the first success would skip
    // the remaining slots.
    for (int i = 0; i < betsButtonsAmount_; ++i) anything = TryIncreaseOneBet_(i) || anything;
    if (!anything) break;
  }
}

void BetAmountHandler::ResetAllBets() {
  betNumberPresenter_->Clear();
  currentBetPresenter_->SetCurrentBets(0);
}

ENGINE_DI_FACTORY(BetAmountHandler)
ENGINE_DI_FACTORY(IncreaseAllPresenter)

}  // namespace GameLogic::LittlePirrinGame

#pragma once
// The nine bet counts and the bet ratio as scoring reads them, until the bets land.
#include <array>
#include <functional>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameLogic::LittlePirrinGame {

class BetNumberPresenter {
 public:
  void SetUp() { Clear(); }
  int GetBetByIndex(int index) const;
  void IncreaseBet(int index);
  void IncreaseAll();
  void Clear() { bets_.fill(0); }
  int GetTotalBetCount() const;
  bool AreBetNumbersZero() const { return GetTotalBetCount() == 0; }
  Engine::Subscription RegisterOnBetCreditNotEnoughEvent(std::function<void()> action) {
    return onBetCreditNotEnough_.Register(std::move(action));
  }
  void InvokeBetCreditNotEnoughEvent() const { onBetCreditNotEnough_.Invoke(); }

 private:
  std::array<int, 9> bets_{};
  Engine::SingleListener<> onBetCreditNotEnough_;
};
ENGINE_DI_FACTORY_DECL(BetNumberPresenter)

class BetRatioPresenter {
 public:
  void SetUp() {}
  void SetBetRatio(int ratio) { ratio_ = ratio; }
  // Credits per bet unit in this visit.
  int GetBetRatio() const { return ratio_; }

 private:
  int ratio_ = 1;
};
ENGINE_DI_FACTORY_DECL(BetRatioPresenter)

// The current bet in credits, as the bet amounts and the round's payment read it.
class CurrentBetPresenter {
 public:
  int GetCurrentBets() const { return currentBets_; }
  void SetCurrentBets(int bets) { currentBets_ = bets; }

 private:
  int currentBets_ = 0;
};
ENGINE_DI_FACTORY_DECL(CurrentBetPresenter)

}  // namespace GameLogic::LittlePirrinGame

#pragma once
// The nine bet counts and the bet ratio as scoring reads them, until the bets land.
#include <array>

#include "engine/container/deps.h"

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

 private:
  std::array<int, 9> bets_{};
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

}  // namespace GameLogic::LittlePirrinGame

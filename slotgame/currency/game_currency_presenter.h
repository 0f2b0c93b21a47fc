#pragma once
// One counter of the currency bar. Stand-in until the currency bar lands: it keeps and records the number.
#include <vector>

#include "engine/container/deps.h"

namespace GameLogic::LittlePirrinGame {

class GameCurrencyPresenter {
 public:
  // Stores the amount as the counter's current amount and shows it.
  void SetNumber(int amount) {
    currentAmount_ = amount;
    setNumberCalls.push_back(amount);
  }
  int GetCurrentAmount() const { return currentAmount_; }
  void Show() { shown_ = true; }
  void Hide() { shown_ = false; }
  bool IsShown() const { return shown_; }

  std::vector<int> setNumberCalls;

 private:
  int currentAmount_ = 0;
  bool shown_ = true;
};
ENGINE_DI_FACTORY_DECL(GameCurrencyPresenter)

}  // namespace GameLogic::LittlePirrinGame

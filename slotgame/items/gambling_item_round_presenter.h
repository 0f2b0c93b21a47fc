#pragma once
// The rounds a boost item still lasts; every round-based item has its own counter.
#include <functional>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "framework/timer/count_down_trigger.h"

namespace GameLogic::LittlePirrinGame {

class GamblingItemRoundPresenter {
 public:
  void InitializeNumber() { countDownTrigger_.SetTriggerCount(0); }
  // Restarts the count, so its end fires again.
  void SetNumber(int roundNumber) { countDownTrigger_.SetTriggerCount(roundNumber); }
  void IncreaseBy(int amount) { SetNumber(GetCurrentRound() + amount); }
  // One round off while any is left; reaching 0 ends the count once.
  void ReduceOneRound() {
    if (GetCurrentRound() > 0) countDownTrigger_.CountDown();
  }
  int GetCurrentRound() const { return countDownTrigger_.GetCurrentCount(); }
  Engine::Subscription RegisterOnCountDownEndEvent(std::function<void()> action) {
    return countDownTrigger_.RegisterOnCountDownEndEvent(std::move(action));
  }

 private:
  GameFramework::Timer::CountDownTrigger countDownTrigger_;
};
ENGINE_DI_FACTORY_DECL(GamblingItemRoundPresenter)

}  // namespace GameLogic::LittlePirrinGame

/*
 * Holds two independent flags and two listener slots for refused starts. Setting a flag raises no
 * event, and raising an event changes no flag, so callers must do both where both are wanted.
 */
#pragma once
// Whether the player has switched auto play on and whether a round is being played.
#include <functional>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameLogic::LittlePirrinGame {

class AutoPlayModel {
 public:
  void SetPlayerSpecifiedState(bool on) { playerSpecifiedState_ = on; }
  bool GetPlayerSpecifiedState() const { return playerSpecifiedState_; }
  void SetGameIsRunningFlag(bool running) { gameIsRunning_ = running; }
  bool IsGameRunning() const { return gameIsRunning_; }
  Engine::Subscription RegisterOnBetNumberEmptyEvent(std::function<void()> action) {
    return onBetNumberEmpty_.Register(std::move(action));
  }
  Engine::Subscription RegisterOnOwnedCreditSmallerThenBetCreditEvent(std::function<void()> action) {
    return onOwnedCreditSmaller_.Register(std::move(action));
  }
  // Raising is const, so a holder of a const model can still notify the listener.
  void InvokeBetNumberEmptyEvent() const { onBetNumberEmpty_.Invoke(); }
  void InvokeOwnedCreditSmallerThenBetCredit() const { onOwnedCreditSmaller_.Invoke(); }

 private:
  // Both flags start false: a new model has auto play off and no round running.
  bool playerSpecifiedState_ = false;
  bool gameIsRunning_ = false;
  Engine::SingleListener<> onBetNumberEmpty_;
  Engine::SingleListener<> onOwnedCreditSmaller_;
};
ENGINE_DI_FACTORY_DECL(AutoPlayModel)

}  // namespace GameLogic::LittlePirrinGame

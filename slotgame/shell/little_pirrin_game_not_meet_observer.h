#pragma once
// The two reasons a slot game cannot go on (coins below one bet ratio, the intimacy limit of one game),
// raised by the game's player state after the cat's last animation of a spin.
#include <functional>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameLogic::LittlePirrinGame {

class LittlePirrinGameNotMeetToPlayConditionsObserver {
 public:
  Engine::Subscription RegisterCreditNotEnoughOneBetEvent(std::function<void()> action) {
    return onCreditNotEnoughEvent_.Register(std::move(action));
  }
  Engine::Subscription RegisterIntimacyMoreThanMaxValueInOnceGame(std::function<void()> action) {
    return intimacyMoreThanMaxValueEvent_.Register(std::move(action));
  }
  void GameCreditNotEnoughOneBetEvent() { onCreditNotEnoughEvent_.Invoke(); }
  void IntimacyMoreThanMaxValueInOnceGame() { intimacyMoreThanMaxValueEvent_.Invoke(); }

 private:
  Engine::SingleListener<> onCreditNotEnoughEvent_;
  Engine::SingleListener<> intimacyMoreThanMaxValueEvent_;
};
ENGINE_DI_FACTORY_DECL(LittlePirrinGameNotMeetToPlayConditionsObserver)

}  // namespace GameLogic::LittlePirrinGame

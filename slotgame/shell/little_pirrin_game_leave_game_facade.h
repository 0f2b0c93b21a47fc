#pragma once
// The slot game's leave flow as the pet room sees it. Stand-in until the leave flow lands: it raises the
// record-end event only when a test asks.
#include <functional>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "slotgame/shell/little_pirrin_game_result.h"

namespace GameLogic::LittlePirrinGame {

class LittlePirrinGameLeaveGameFacade {
 public:
  // The one action run with the game's result once its record reached the server.
  Engine::Subscription RegisterOnRecordEndEvent(std::function<void(const LittlePirrinGameResult&)> action) {
    return onRecordEnd_.Register(std::move(action));
  }
  // Test hook: the game's record ended with this result.
  void RecordEndForTest(const LittlePirrinGameResult& result) { onRecordEnd_.Invoke(result); }

 private:
  Engine::SingleListener<const LittlePirrinGameResult&> onRecordEnd_;
};
ENGINE_DI_FACTORY_DECL(LittlePirrinGameLeaveGameFacade)

}  // namespace GameLogic::LittlePirrinGame

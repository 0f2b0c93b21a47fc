#pragma once
// Tells the room's listener that a level-up performance (the star flight) is over.
#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameLogic::PetRoomSystem {

class PetRoomLevelUpPerformanceTrigger {
 public:
  // Replaces the earlier listener.
  Engine::Subscription RegisterOnLevelUpPerformanceEndEvent(Engine::SingleListener<>::Action action) {
    return onLevelUpPerformanceEndEvent_.Register(std::move(action));
  }
  void InvokeLevelUpPerformanceEndEvent() { onLevelUpPerformanceEndEvent_.Invoke(); }

 private:
  Engine::SingleListener<> onLevelUpPerformanceEndEvent_;
};
ENGINE_DI_FACTORY_DECL(PetRoomLevelUpPerformanceTrigger)

}  // namespace GameLogic::PetRoomSystem

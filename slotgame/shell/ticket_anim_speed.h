#pragma once
// The pacing of the flying score tickets: a score's tickets fly in about five seconds.

#include "engine/container/deps.h"

namespace GameLogic::LittlePirrinGame {

class GetTicketAnimSpeedCalculator {
 public:
  // Seconds between two tickets; a score of 0 or less flies no tickets, so 0.
  float GetEachTicketInterval(int score) const;

 private:
  float expectDuraction_ = 5.0f;
};
ENGINE_DI_FACTORY_DECL(GetTicketAnimSpeedCalculator)

}  // namespace GameLogic::LittlePirrinGame

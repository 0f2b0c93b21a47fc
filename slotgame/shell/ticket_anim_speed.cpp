/*
 * Spreads a fixed time evenly over a score's tickets.
 */
#include "slotgame/shell/ticket_anim_speed.h"

#include "engine/container/factory.h"

namespace GameLogic::LittlePirrinGame {

float GetTicketAnimSpeedCalculator::GetEachTicketInterval(int score) const {
  if (score <= 0) return 0.0f;
  // Score 10 gives 5 / 10 = 0.5 s.
  return expectDuraction_ / static_cast<float>(score);
}

ENGINE_DI_FACTORY(GetTicketAnimSpeedCalculator)

}  // namespace GameLogic::LittlePirrinGame

/*
 * Formats one award's index and score as text, so index 3 with score 50 gives "Treasure Awards 3
 * => 50".
 */
#include "slotgame/pinball_cup/treasure_awards_data.h"

#include <fmt/format.h>

namespace GameLogic::LittlePirrinGame {

std::string TreasureAwardsData::ToString() const {
  return fmt::format("Treasure Awards {} => {}", index, score);
}

}  // namespace GameLogic::LittlePirrinGame

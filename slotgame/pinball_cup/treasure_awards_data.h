#pragma once
// One pair of the pin-ball treasure-award table: the award's index and its score.
#include <string>

namespace GameLogic::LittlePirrinGame {

struct TreasureAwardsData {
  int index = 0;
  int score = 0;
  // "Treasure Awards <index> => <score>".
  std::string ToString() const;
};

}  // namespace GameLogic::LittlePirrinGame

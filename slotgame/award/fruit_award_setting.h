#pragma once
// The fruit round's table row.
#include <vector>

namespace GameLogic::LittlePirrinGame {

struct FruitAwardSetting {
  int id = 0;
  std::vector<float> triggerProbability{0.0f, 1.0f};  // [p, 1 - p]
};

}  // namespace GameLogic::LittlePirrinGame

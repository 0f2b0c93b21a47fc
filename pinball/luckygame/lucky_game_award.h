#pragma once
// The awards of the lucky game; the same values index the pin-ball item counters.
#include <cstdint>

namespace GameLogic::PinBall {

enum class LuckyGameAward : std::int32_t {
  Bonus = 0,
  DoubleShoot = 1,
  CupSpring = 2,
  Funnel = 3,
  RedTreasure = 4,
  MultipleShoot = 5,
  BlueTreasure = 6,
};

}  // namespace GameLogic::PinBall

#pragma once
// The lamp symbols of the feed-room ring.
#include <cstdint>

namespace GameLogic::LittlePirrinGame {

enum class LampEnum : std::int32_t {
  GoldenCoin = 0,
  Bonus = 1,
  Bell = 2,
  Orange = 3,
  Lemon = 4,
  Apple = 5,
  Watermelon = 6,
  Star = 7,
  Seven = 8,
  SmallBar = 9,
  BigBar = 10,
  BlackOnceMore = 11,
  RedOnceMore = 12,
  Cherry = 13,
};

// The number of LampEnum names.
inline constexpr int kLampEnumCount = 14;
// The number of lamps around the ring.
inline constexpr int kRingLamps = 24;

}  // namespace GameLogic::LittlePirrinGame

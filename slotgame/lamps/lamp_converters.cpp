/*
 * Maps ring positions to lamps and lamps to bet slots from fixed tables, without any state. A
 * position can pass through both: position 4 is the watermelon, which belongs to bet slot 3.
 */
#include "slotgame/lamps/lamp_converters.h"

#include <array>
#include <string>

#include "engine/container/factory.h"
#include "framework/exceptions.h"

namespace GameLogic::LittlePirrinGame {

namespace {
using L = LampEnum;
// The index is the ring position, so the order of the entries matters.
constexpr std::array<LampEnum, 24> kRing{
    L::BigBar,        L::GoldenCoin, L::Apple,  L::Lemon,  L::Watermelon, L::Cherry,
    L::BlackOnceMore, L::Apple,      L::Cherry, L::Orange, L::Bell,       L::Cherry,
    L::Bonus,         L::Seven,      L::Cherry, L::Lemon,  L::Star,       L::Cherry,
    L::RedOnceMore,   L::Apple,      L::Cherry, L::Orange, L::Bell,       L::SmallBar};
}  // namespace

LampEnum PositionIdAndLampEnumConverter::GetLampEnum(int position) const {
  // Checked before the cast to size_t, which would turn a negative position into a huge index.
  if (position < 0 || position >= static_cast<int>(kRing.size())) {
    throw GameFramework::ArgumentOutOfRangeException("ring position " + std::to_string(position));
  }
  return kRing[static_cast<std::size_t>(position)];
}

int PositionIdAndLampEnumConverter::GetPositionIdFromLampEnum(LampEnum lamp) const {
  for (std::size_t i = 0; i < kRing.size(); ++i) {
    // The apple sits at 2, 7 and 19, so it yields 2.
    if (kRing[i] == lamp) return static_cast<int>(i);
  }
  // The ring holds all 14 named lamps, so only a value outside the enum's names gets here.
  return 0;
}

int LampEnumAndBetIdConverter::GetBetIdByLampEnum(LampEnum lamp) const {
  switch (lamp) {
    case L::BigBar:
    case L::SmallBar:
      return 0;
    case L::Seven:
      return 1;
    case L::Star:
      return 2;
    case L::Watermelon:
      return 3;
    case L::Bell:
      return 4;
    case L::Lemon:
      return 5;
    case L::Orange:
      return 6;
    case L::Apple:
      return 7;
    case L::Cherry:
      return 8;
    default:
      // The golden coin, the bonus and both once-more lamps end here.
      return -1;
  }
}

ENGINE_DI_FACTORY(PositionIdAndLampEnumConverter)
ENGINE_DI_FACTORY(LampEnumAndBetIdConverter)

}  // namespace GameLogic::LittlePirrinGame
